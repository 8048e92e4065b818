#pragma once
// CommonDialog1 as a Qt file dialog: the filter text and flags of the classic dialog turned into Qt's.

#include "platform/common_dialog.h"

#include <QStringList>

class QWidget;

namespace kestrova {

class QtCommonDialog final : public CommonDialog {
public:
    explicit QtCommonDialog(QWidget* parent = nullptr) : m_parent(parent) {}

    void setFileName(const std::string& name) override
    {
        m_fileNames.clear();
        if (!name.empty()) m_fileNames.push_back(name);
    }
    std::vector<std::string> fileNames() const override { return m_fileNames; }
    void setFlags(long flags) override { m_flags = flags; }
    void setDialogTitle(const std::string& title) override { m_title = title; }
    void setFilter(const std::string& filter) override { m_filter = filter; }
    void setInitialFolder(const std::string& folder) override { m_folder = folder; }
    void showOpen() override;
    void showSave() override;

private:
    QWidget* m_parent;
    std::vector<std::string> m_fileNames;
    long m_flags = 0;
    std::string m_title;
    std::string m_filter;
    std::string m_folder;
};

// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|" as Qt's name filters; "*.*" means every file.
QStringList qtNameFilters(const std::string& filter);

} // namespace kestrova
