#pragma once
// Short, readable reasons for the ways a transfer can fail.

#include <QNetworkReply>

#include <string>

namespace kestrova {

std::string describeNetworkFailure(QNetworkReply::NetworkError error);
// Whether a finished transfer brought a page: an HTTP status below 500 that is not an unfollowed
// redirect, and no failure below the HTTP level (Qt's content errors, 404 and the like, are pages).
bool pageArrived(int httpStatus, QNetworkReply::NetworkError error);

} // namespace kestrova
