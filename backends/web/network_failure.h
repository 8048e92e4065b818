#pragma once
// Short, readable reasons for the ways a connection can fail.

#include <QAbstractSocket>

#include <string>

namespace kestrova {

std::string describeNetworkFailure(QAbstractSocket::SocketError error);

} // namespace kestrova
