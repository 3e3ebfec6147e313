/*
 * Each call to next draws from the std::mt19937_64 seeded in the constructor, so one seed gives
 * one sequence of choices, and sends the chosen event through QTest to the window's form. Of the
 * twelve cases, the last picks a load a third of the time and a keypad key otherwise, so a load
 * comes with odds 4/36 and a keypad key with odds 5/36. Loads and prints answer their dialog
 * through a ModalDriver that lives only for that click. fileNumber_ gives every written file a new
 * name.
 */
#pragma once
// Random input for the real window: one call makes one event a user could make
// (a click, a key, typing in the group selector, a drag on the chart, a new window
// size, a load of a small random file, good or bad) and says what it did, so that a
// failing run can be read and replayed from its seed.

#include <QCheckBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QTest>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "ViewerFixture.h"

namespace testing_support {

class RandomInput {
public:
    // The window and the folder are held by reference and must outlive this object.
    RandomInput(ViewerWindow& window, const FileFolder& files, std::uint64_t seed)
        : w_(window), form_(window.form), files_(files), random_(seed) {}

    // Makes one event and describes it.
    std::string next() {
        switch (below(12)) {
            case 0:
                return load();
            case 1:
                return clickZoomButton();
            case 2:
                return toggle(below(2) == 0 ? form_.view3DBox : form_.marksBox);
            case 3:
                return keypad();
            case 4:
                return typeInSelector();
            case 5:
                return arrowInSelector();
            case 6:
            case 7:
                return leftDrag();
            case 8:
                return rightDrag();
            case 9:
                return resize();
            case 10:
                return print();
            default:
                return below(3) == 0 ? load() : keypad();
        }
    }

private:
    // Uniform from 0 to n - 1 inclusive, so n must be at least 1; between includes both of its
    // ends.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    int between(int lowest, int highest) {
        return std::uniform_int_distribution<int>(lowest, highest)(random_);
    }

    // Ordinary readings mostly; now and then huge, tiny or not finite ones.
    double anyValue() {
        // Half the values are uniform from -40 to 100; each other case comes one time in ten.
        switch (below(10)) {
            case 0:
                return std::numeric_limits<double>::quiet_NaN();
            case 1:
                return below(2) ? HUGE_VAL : -HUGE_VAL;
            case 2:
                return (below(2) ? 1 : -1) * std::numeric_limits<double>::max();
            case 3:
                // Exponents from -1000 down to -1074 give tiny values, most of them below the
                // smallest normal double at 2^-1022, the last the smallest subnormal.
                return std::ldexp(1.0, -between(1000, 1074));
            case 4:
                // Powers of two from 2^50 up to 2^1023, the largest finite one, with either sign.
                return std::ldexp(1.0, between(50, 1023)) * (below(2) ? 1 : -1);
            default:
                return std::uniform_real_distribution<double>(-40, 100)(random_);
        }
    }
    double anyDate() {
        // Three cases in forty are out of the ordinary; otherwise a whole number from 36000 to
        // 47000.
        switch (below(40)) {
            case 0:
                return std::numeric_limits<double>::quiet_NaN();  // fails the load
            case 1:
                return 1e12;  // 2^32 days or more: fails the load
            case 2:
                return -700000;
            default:
                return between(36000, 47000);
        }
    }

    std::string load() {
        QString path;
        std::string what;
        switch (below(8)) {
            case 0:
                path = files_.path("missing.dts");
                what = "a file that does not exist";
                break;
            case 1:
                path = files_.path(".");
                what = "a folder";
                break;
            default: {
                // A quarter of the files hold 0 to 3 records and the rest 0 to 80, so very short
                // files, empty ones included, come often.
                const int records = below(4) == 0 ? between(0, 3) : between(0, 80);
                std::vector<data::DtsRecord> file;
                for (int i = 0; i < records; ++i) {
                    file.push_back(fixtures::reading(anyValue(), anyValue(),
                                                     static_cast<std::uint8_t>(between(0, 4)),
                                                     anyDate(), i / 144.0));
                }
                std::vector<unsigned char> bytes = fixtures::dtsBytes(file);
                // A third of the files get 1 to 55 extra bytes of value 7 after the records; the
                // description reports how many.
                const int trailing = below(3) == 0 ? between(1, 55) : 0;
                bytes.resize(bytes.size() + trailing, 7);
                path = files_.writeBytes(QString("log%1.dts").arg(fileNumber_++), bytes);
                what =
                    std::to_string(records) + " records and " + std::to_string(trailing) + " bytes";
            }
        }
        // The dialog is given the path and accepted, as a user choosing it would; a folder or a
        // missing name goes the same way.
        const auto dialog = whenModalShows<QFileDialog>([path](QFileDialog* dialog) {
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(form_.loadButton, Qt::LeftButton);
        return "load " + what;
    }

    std::string clickZoomButton() {
        controls::SpeedButton* buttons[] = {form_.zoomOutButton, form_.zoomInButton,
                                            form_.undoZoomButton};
        controls::SpeedButton* button = buttons[below(3)];
        QTest::mouseClick(button, Qt::LeftButton);
        return "click " + button->objectName().toStdString();
    }

    std::string toggle(QCheckBox* box) {
        // Clicked 4 pixels from its left edge, half way down, rather than at its centre.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        return "click " + box->objectName().toStdString();
    }

    std::string focusSomewhere() {
        QWidget* candidates[] = {form_.loadButton, form_.view3DBox, form_.marksBox,
                                 form_.printButton, form_.groupSelector};
        QWidget* focus = candidates[below(5)];
        focus->setFocus();
        return focus->objectName().toStdString();
    }

    std::string keypad() {
        const std::string focus = focusSomewhere();
        const bool plus = below(2) == 0;
        // Sent to the window, so the key reaches whichever widget has focus; KeypadModifier makes
        // it the keypad's key.
        QTest::keyClick(form_.windowHandle(), plus ? Qt::Key_Plus : Qt::Key_Minus,
                        Qt::KeypadModifier);
        return std::string("keypad ") + (plus ? "plus" : "minus") + " in " + focus;
    }

    std::string typeInSelector() {
        form_.groupSelector->setFocus();
        static const char alphabet[] = "0000111222333455+ ,-aP";
        std::string typed;
        for (int i = between(1, 3); i > 0; --i) {
            // sizeof counts the terminating null, so the minus 1 keeps it out; the repeated digits
            // make 0 the most likely of the 22 characters.
            typed.push_back(alphabet[below(sizeof alphabet - 1)]);
        }
        // Half the time the selector's text is selected first, so the typed keys replace it
        // instead of adding to it.
        if (below(2) == 0) {
            form_.groupSelector->lineEdit()->selectAll();
        }
        for (char c : typed) {
            QTest::keyClick(form_.windowHandle(), c);
        }
        return "type \"" + typed + "\" in ComboBox1";
    }

    std::string arrowInSelector() {
        form_.groupSelector->setFocus();
        const Qt::Key keys[] = {Qt::Key_Up,     Qt::Key_Down, Qt::Key_Backspace,
                                Qt::Key_Delete, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = keys[below(6)];
        QTest::keyClick(form_.windowHandle(), key);
        return "key " + QKeySequence(key).toString().toStdString() + " in ComboBox1";
    }

    QPoint anyPointNearTheChart() {
        const QSize size = form_.chart->size();
        // Up to 20 pixels beyond each edge, so a drag can start or end off the chart.
        return QPoint(between(-20, size.width() + 20), between(-20, size.height() + 20));
    }

    std::string leftDrag() {
        const QPoint from = anyPointNearTheChart();
        // A third of the drags end within 20 pixels of where they started.
        const QPoint to = below(3) == 0 ? from + QPoint(between(-20, 20), between(-20, 20))
                                        : anyPointNearTheChart();
        QTest::mousePress(form_.chart, Qt::LeftButton, {}, from);
        QTest::mouseMove(form_.chart, (from + to) / 2);
        QTest::mouseRelease(form_.chart, Qt::LeftButton, {}, to);
        return "left drag from " + text(from) + " to " + text(to);
    }

    std::string rightDrag() {
        QPoint at = anyPointNearTheChart();
        std::string what = "right drag from " + text(at);
        QTest::mousePress(form_.chart, Qt::RightButton, {}, at);
        // One to six moves, each a jump to any point near the chart or a step of up to 60 pixels,
        // so the path may wander further off; the release comes at the last point.
        for (int moves = between(1, 6); moves > 0; --moves) {
            at = below(2) == 0 ? anyPointNearTheChart()
                               : at + QPoint(between(-60, 60), between(-60, 60));
            QTest::mouseMove(form_.chart, at);
            what += " to " + text(at);
        }
        QTest::mouseRelease(form_.chart, Qt::RightButton, {}, at);
        return what;
    }

    std::string resize() {
        const int scale = below(4);
        // Sizes run from 1 up to 40, 900 or 3000 pixels a side, with odds 1/4, 1/2 and 1/4.
        const int largest = scale == 0 ? 40 : scale == 3 ? 3000 : 900;
        const QSize size(between(1, largest), between(1, largest));
        w_.form.resize(size);
        return "resize to " + std::to_string(size.width()) + " x " + std::to_string(size.height());
    }

    std::string print() {
        // The dialog is cancelled, so nothing is printed.
        const auto dialog =
            whenModalShows<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
        QTest::mouseClick(form_.printButton, Qt::LeftButton);
        return "click BitBtn2, cancel the dialog";
    }

    static std::string text(QPoint at) {
        return "(" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
    }

    ViewerWindow& w_;
    app::TForm1& form_;
    const FileFolder& files_;
    // The only source of the choices made here.
    std::mt19937_64 random_;
    int fileNumber_ = 0;
};

}  // namespace testing_support
