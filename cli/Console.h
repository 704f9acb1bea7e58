#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

namespace zr515 {

// Where the command line writes: results to standard output, errors to
// standard error, and while radios are busy an updating progress line per
// radio, drawn only when standard error is a terminal.
class Console
{
public:
    Console(std::FILE *out, std::FILE *err, bool quiet);

    bool quiet() const { return m_quiet; }
    void result(const QString &line); // nothing with --quiet
    void error(const QString &line);

    // Progress lines: one per name, drawn below each other and redrawn in place.
    bool showsProgress() const { return m_progress; }
    void startProgress(const QStringList &names);
    void setProgress(int row, double fraction, const QString &status);
    void endProgress();

private:
    void drawProgress(bool moveUp);

    std::FILE *m_out;
    std::FILE *m_err;
    bool m_quiet;
    bool m_progress;
    QStringList m_names;
    QList<int> m_percent;
    QStringList m_status;
    bool m_drawn = false;
};

// A progress line: "NAME  [########------------]  40%  STATUS", padded to nameWidth.
QString ProgressLine(const QString &name, int nameWidth, double fraction, const QString &status);

// How many terminal columns a text takes (CJK characters take two).
int DisplayWidth(const QString &text);
QString PadToWidth(const QString &text, int width);

} // namespace zr515
