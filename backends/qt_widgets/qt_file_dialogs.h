#pragma once
// The file dialogs as Qt's own (not the desktop's native ones, which a test cannot drive): text files
// offered first, every file on request.

#include "platform/file_dialogs.h"

class QWidget;

namespace kestrova {

class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : m_parent(parent) {}

    std::vector<std::string> openWordFiles(const std::string& lastFolder) override;
    std::optional<std::string> saveResultsPath(const std::string& lastFolder) override;

private:
    QWidget* m_parent;
};

} // namespace kestrova
