#pragma once

#include "editors/EditorHost.h"
#include "model/Document.h"
#include "platform/testing/ScriptedPrompter.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace zr515 {

// Stands in for the main window in editor tests: owns the document, records
// help topics and requests to open the channel edit window; prompts go to a
// scripted prompter.
class FakeEditorHost : public EditorHost
{
public:
    Document &document() override { return doc; }
    Prompter &prompter() override { return scriptedPrompter; }
    EditorEvents &events() override { return editorEvents; }
    void showHelpTopic(const QString &page) override { helpTopics << page; }
    void showChannelEdit() override
    {
        ++channelEditRequests;
        if (onShowChannelEdit)
            onShowChannelEdit();
    }

    void closeEditor(QWidget *editor) override
    {
        closedEditors << editor;
        editor->close();
    }

    Document doc;
    ScriptedPrompter scriptedPrompter;
    EditorEvents editorEvents;
    QStringList helpTopics;
    int channelEditRequests = 0;
    QList<QWidget *> closedEditors;
    std::function<void()> onShowChannelEdit;
};

} // namespace zr515
