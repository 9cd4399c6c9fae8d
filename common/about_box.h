#pragma once
// The about window every program of the suite carries. The editor's copy adds its version lines
// and the update button; the companions show the suite's product line.

#include <QBrush>
#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace common {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    enum class Variant { Editor, Companion };

    explicit frmAbout(Variant variant, QWidget* owner = nullptr);

    Variant variant() const { return variant_; }
    // The window is white unless a program paints it otherwise (a colour or a picture brush).
    void setBackground(const QBrush& brush);

    // Modal: blocks the owner until closed. Modeless: returns at once; the window deletes
    // itself when closed.
    static void showModal(Variant variant, QWidget* owner);
    static frmAbout* showModeless(Variant variant, QWidget* owner);

    QLabel* Picture1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;  // editor only
    QLabel* Label10 = nullptr; // editor only
    QGroupBox* Frame2 = nullptr;
    QFrame* Line1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* Command1 = nullptr; // editor only

private:
    void runUpdate();

    Variant variant_;
};

} // namespace common
