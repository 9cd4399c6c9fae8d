#pragma once
// The main window's side of the walk: status, file count, events and the maximum.

#include "frm_main.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace seekra {

// The window's side of the walk.
class frmMain::Environment : public SearchEnvironment {
public:
    explicit Environment(frmMain& window) : window_(window) {}
    void showStatus(const QString& text) override { window_.setStatusText(text); }
    void fileProcessed() override {
        window_.lblCount->setText(QString::number(window_.lblCount->text().toLongLong() + 1));
    }
    void processEvents() override {
        QCoreApplication::processEvents();
        if (window_.afterEvents) window_.afterEvents();
    }
    int maximum() override { return window_.maximumValue(); }
    void setMaximum(int count) override { window_.txtMax->setText(QString::number(count)); }

private:
    frmMain& window_;
};

} // namespace seekra
