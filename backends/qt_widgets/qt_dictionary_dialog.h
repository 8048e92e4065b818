#pragma once
// The "Dictionary…" dialog as a Qt dialog: a host field, the offline dictionary's check box, the count,
// the saved lookups, and the buttons whose answers show below them.

#include "platform/dictionary_dialog.h"

class QWidget;

namespace kestrova {

class QtDictionaryDialog final : public DictionaryDialog {
public:
    explicit QtDictionaryDialog(QWidget* parent = nullptr) : m_parent(parent) {}
    std::optional<DictionarySetting> choose(const DictionarySetting& current,
                                            const DictionaryDialogActions& actions) override;

private:
    QWidget* m_parent;
};

} // namespace kestrova
