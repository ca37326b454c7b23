// The real program, with the startup probe on its main window; once it has
// settled the probe chooses every topic's menu entry and the evaluation.
#include "core/topics.h"
#include "shell/start.h"
#include "startupprobe.h"

int main(int argc, char **argv)
{
    std::vector<std::string> items;
    for (const quadrivo::Topic &topic : quadrivo::Topics())
        items.emplace_back(topic.item);
    items.emplace_back("Anzeigen1");
    return quadrivo::Start(argc, argv, [&items](QWidget *main) { new StartupProbe(main, items); });
}
