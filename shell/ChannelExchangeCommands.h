#pragma once

#include <QCoreApplication>

#include <memory>

class QPrintPreviewDialog;
class QWidget;

namespace zr515 {

class Document;
class FileDialogs;
class Prompter;
class RadioImage;
struct SheetHeading;

// Import Channels, Export Channels and Print Channel Sheet of the File menu.
// Dialogs and message boxes go through the platform interfaces; only the
// print preview is a widget of its own.
class ChannelExchangeCommands
{
    Q_DECLARE_TR_FUNCTIONS(ChannelExchangeCommands)

public:
    ChannelExchangeCommands(Document &document, FileDialogs &dialogs, Prompter &prompter, QWidget *window);

    // Replaces the channel list by a chosen CSV file as one undo step. A file
    // with problems lists them and asks before its good channels go in.
    // Returns whether the channels were replaced.
    bool importChannels();
    // Writes the channels to a chosen CSV file. Returns whether it was written.
    bool exportChannels();
    // Shows the channel sheet in a print preview, from which it is printed
    // or saved as PDF.
    void printSheet();

    // The preview of a sheet, ready to be shown; it draws the sheet whenever
    // it needs the pages.
    static std::unique_ptr<QPrintPreviewDialog>
    makeSheetPreview(const RadioImage &image, const SheetHeading &heading, QWidget *parent);

private:
    QString chooseFile(bool open, const QString &title, const QString &defaultName);

    Document &m_document;
    FileDialogs &m_dialogs;
    Prompter &m_prompter;
    QWidget *m_window;
};

} // namespace zr515
