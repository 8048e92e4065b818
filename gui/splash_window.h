#pragma once
// The Splash window: a borderless picture box, the "Hide this at next startup" check box in a strip
// below it and four frame lines, all placed by the splash logic.

#include "platform/splash_view.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;

namespace kestrova {

class SplashWindow final : public QWidget, public SplashView {
    Q_OBJECT
public:
    SplashWindow();

    void setCaption(const std::string& caption) override;
    std::optional<Size> loadPicture(const std::string& path) override;
    void setImageSize(Size size) override;
    void setWindowSize(Size size) override;
    int checkBoxHeight() const override;
    void setCheckBoxTop(int top) override;
    void setLines(const Line& left, const Line& top, const Line& right, const Line& bottom) override;
    void centreOnScreen() override;
    void showNonModal() override { show(); }
    void hide() override { QWidget::hide(); }
    bool checkBoxChecked() const override;

    QCheckBox& checkBox() const { return *m_check1; }
    QLabel& image() const { return *m_image1; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_image1;
    QCheckBox* m_check1;
    std::array<Line, 4> m_lines{};
};

} // namespace kestrova
