#pragma once
// Connects "E&xtras > &Klassenübersicht" with the school server: the
// window «Klassenübersicht» asks, a ClassSource reads on its own thread,
// and the answers go back into the window; an answer that a newer request
// has overtaken is dropped. Without a server, or for a role that teaches no
// class, the window says so in one sentence. "Arbeitsblatt dazu…" opens the
// dialog «Arbeitsblatt» with the weak topics chosen.

#include "core/classfigures.h"
#include "core/topics.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace quadrivo {

namespace server {
class ClassSource;
}
class ClassViewWindow;
class ServerLink;

class ClassLink : public QObject {
    Q_OBJECT
public:
    using OpenWorksheet = std::function<void(const std::vector<const Topic *> &)>;
    ClassLink(ServerLink &server, OpenWorksheet openWorksheet);
    ~ClassLink() override;

    // Shows the window and reads the role's classes anew.
    void showWindow();
    // The window; nullptr before it was first shown.
    ClassViewWindow *window() const { return window_.get(); }

private:
    void loadClasses();
    void loadClass();
    void loadDays(const QString &pupil, const QString &topic);

    ServerLink &server_;
    OpenWorksheet openWorksheet_;
    std::unique_ptr<ClassViewWindow> window_;
    std::unique_ptr<server::ClassSource> source_;
    QString sourceUser_; // the login the source was made with
    int requests_ = 0;   // the number of the latest request
    int classesRequest_ = 0, classRequest_ = 0, daysRequest_ = 0;
    Period classPeriod_ = Period::FourWeeks; // the period of the latest class request
    bool hasClasses_ = false;
};

} // namespace quadrivo
