#pragma once

#include <QString>
#include <QStringList>

namespace zr515 {

// Why opening a serial port failed.
enum class PortOpenFailure {
    None,         // it opened, or nothing was tried yet
    NotFound,     // no such port
    AccessDenied, // the system refused it: no permission, or held elsewhere
    Other,
};

// Why the system refused a port (PortOpenFailure::AccessDenied).
enum class PortRefusal {
    NoPermission, // the user may not use the device
    InUse,        // another program (or another opener in this one) holds it
};

// Tells the two refusals apart by looking at the device: on Unix systems a
// device the user may not read and write is a permission problem, anything
// else a port held elsewhere (a held port is refused the same way). Windows
// refuses a port that another program has open, so its refusals are InUse.
PortRefusal DiagnosePortRefusal(const QString &portName);

// The group that grants access to the device: the group owning it, or
// "dialout" when that tells nothing (root, none, not a Unix system).
QString PortAccessGroup(const QString &portName);

// How to fix each refusal, one sentence in the installed language.
QString PortPermissionFix(const QString &group);
QString PortInUseFix();

// What to tell the user when the system refused portName: what is wrong and
// how to fix it, in the installed language. The programming window and the
// command-line program both show it.
QString PortAccessDeniedMessage(const QString &portName);
QString PortAccessDeniedMessage(const QString &portName, PortRefusal refusal);

} // namespace zr515
