#pragma once
// Connects the learner's record with the rest of the program: every judged
// answer goes into the record, "E&xtras > &Lernstand" shows the window
// «Lernstand» with the record's counts, and the window's requests (export,
// reset, another topic for the chart) reach the record. A fault of the
// record is told once per run in the standard error box; the program goes
// on without recording.

#include "core/answer.h"

#include <QObject>
#include <QString>

#include <memory>

namespace quadrivo {

class Record;
class ProgressWindow;
class MainWindow;

class RecordLink : public QObject {
    Q_OBJECT
public:
    explicit RecordLink(MainWindow *main);
    ~RecordLink();

    // Records into the file at `path` from now on; an empty path records
    // nothing (--no-record). The file is opened by open() or at the first
    // answer or look at the window, whichever comes first.
    void keep(const QString &path);
    void open();
    // One step of the opening (see Record::openStep); nothing once open.
    void openStep();

    // The window «Lernstand», created when it is first shown; nullptr
    // before.
    ProgressWindow *window() const { return window_.get(); }
    // The window, created now if it does not exist yet.
    ProgressWindow *createWindow();
    // The record, or nullptr while none is kept.
    Record *record() const { return record_.get(); }

    void answered(const JudgedAnswer &answer);
    // The school server's line under the record's note in «Lernstand»;
    // empty without a server.
    void setServerLine(const QString &line);
    // Shows the window with the record's counts as they are now.
    void showWindow();

private:
    void refresh();
    void refreshDays();
    void exportTo(const QString &file);
    void reset();
    // Tells a new fault of the record, once.
    void tellFault();
    QString note() const;
    QString recordNote() const;

    MainWindow *main_;
    std::unique_ptr<Record> record_;
    std::unique_ptr<ProgressWindow> window_;
    bool opened_ = false;
    QString told_;
    QString serverLine_;
};

} // namespace quadrivo
