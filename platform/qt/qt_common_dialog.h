#pragma once
// CommonDialog1 as a Qt file dialog: the filter text and flags of the classic dialog turned into
// Qt's, several files returned as the folder and the names separated by NUL characters.

#include "platform/common_dialog.h"

#include <QStringList>

class QWidget;

namespace kestrova {

class QtCommonDialog final : public CommonDialog {
public:
    explicit QtCommonDialog(QWidget* parent = nullptr) : m_parent(parent) {}

    void setFileName(const std::string& name) override { m_fileName = name; }
    std::string fileName() const override { return m_fileName; }
    void setFlags(long flags) override { m_flags = flags; }
    void setDialogTitle(const std::string& title) override { m_title = title; }
    void setFilter(const std::string& filter) override { m_filter = filter; }
    void showOpen() override;
    void showSave() override;

private:
    QWidget* m_parent;
    std::string m_fileName;
    long m_flags = 0;
    std::string m_title;
    std::string m_filter;
};

// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|" as Qt's name filters; "*.*" means every file.
QStringList qtNameFilters(const std::string& filter);

} // namespace kestrova
