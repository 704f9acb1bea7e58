#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace zr515 {

// The about box: program name, version and what it is for.
class frmAbout : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(frmAbout)

public:
    explicit frmAbout(QWidget *parent = nullptr);

private:
    QLabel *m_picIcon;
    QLabel *m_lblTitle;
    QLabel *m_lblVersion;
    QLabel *m_lblDescription;
    QLabel *m_lblDisclaimer;
    QFrame *m_Line1;
    QFrame *m_Line2;
    QPushButton *m_cmdOK;
};

} // namespace zr515
