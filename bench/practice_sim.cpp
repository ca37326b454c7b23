// Does «Was üben?» help? Synthetic learners practise through a school term,
// each task's topic chosen by one of four schedules: the first suggestion of
// «Was üben?» (core/practice.h), the next topic in menu order, a random
// topic, or the weakest topic so far (the lowest share solved at the first
// try, the never practised first). Every schedule meets the same learners
// and the same draws: the k-th task of a learner is right or wrong by the
// k-th draw of that learner, whatever the topic.
//
// How a learner remembers is not ours to choose, so the same schedules run
// in memory models we did not choose, with their published parameters, and
// in our own:
//
//   FSRS-6        R(t, S) = (1 + F·t/S)^(−w20), F = 0.9^(−1/w20) − 1, with
//                 the default weights of the Free Spaced Repetition
//                 Scheduler (open-spaced-repetition/py-fsrs, fsrs/
//                 scheduler.py, DEFAULT_PARAMETERS, FSRS-6): initial
//                 stability and difficulty after the first rating, the
//                 stability after a recall and after a lapse, the same-day
//                 (short-term) stability, difficulty with linear damping
//                 and mean reversion, all as that file computes them; a
//                 right answer rated Good (3), a wrong one Again (1).
//   FSRS-6 slow   the same with slower learners inside the parameters'
//                 published bounds (LOWER/UPPER_BOUNDS_PARAMETERS of the
//                 same file): the four initial stabilities halved, w8 (the
//                 growth of stability after a recall) 1.2 for 1.8722, w11
//                 (the stability after a lapse) halved, w4 (the initial
//                 difficulty) 8 for 6.4133.
//   ACT-R         the activation model of Pavlik and Anderson 2005
//                 (Cognitive Science 29, 559–586): every task is a
//                 presentation i at time t_i whose trace decays with
//                 d_i = c·e^(m_i) + α, m_i the activation just before it;
//                 m(t) = ln Σ (t − t_i)^(−d_i), t in seconds; recall
//                 p = 1 / (1 + e^((τ − m)/s)). c = 0.217, α = 0.177,
//                 τ = −0.704, s = 0.255, as public re-implementations of
//                 the paper state them. The paper's scaling of the time
//                 between sessions (h) is left out: no stored source gave
//                 its value, and without it the time between sessions
//                 counts in full, so forgetting between school days is, if
//                 anything, overstated.
//   own           our earlier model, with the spacing effect it lacked: a
//                 mastery m_i that grows with practice and a half-life h_i
//                 in days, p = m_i · 2^(−t/h_i) (after half-life
//                 regression, Settles and Meeder 2016); a right answer
//                 multiplies h_i by 2^min(1, gap/h_i) (it doubled it after
//                 any gap, so that cramming paid), a wrong one halves it.
//
// FSRS and ACT-R are models of remembering an item once learned; a maths
// topic is not a word pair. The first task of a topic, before any memory of
// it, is right with a chance of its own (drawn per learner and topic from
// 0.2 to 0.6: what the lesson left), which is our assumption.
//
// The school scenarios: a class-8 pupil with 12 tasks on three days a week
// for a term of 10 weeks; the same pupil with 10 tasks twice a week; a
// class-9 pupil who is also offered the class-8 topics (12 tasks, three
// days a week). The measure: on a test 14 days after the term's last day,
// the mean chance over the topics offered of a right answer, and the share
// of those topics at a chance of at least 0.9; per model and scenario, as
// the difference of «Was üben?» to each other schedule learner by learner,
// with its standard error.
//
//   build-bench/practice_sim [--learners N] [--seed N] [--rules]
//
// --rules also runs the candidate rules of «Was üben?» and prints, per
// rule, the worst difference to menu order and random topics over every
// model and scenario; the program's rule is the one whose worst loses
// least. The program always ends with 0 once it has printed its table: a
// schedule that loses is reported, not hidden.

#include "core/practice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace quadrivo;

namespace {

constexpr double Day = 86400;
constexpr int Weeks = 10;
constexpr int TestAfterDays = 14;
constexpr double Goal = 0.9;

// ---- FSRS-6 -------------------------------------------------------------

// The default weights w0 .. w20 (py-fsrs, fsrs/scheduler.py,
// DEFAULT_PARAMETERS; w20 is FSRS_DEFAULT_DECAY).
constexpr std::array<double, 21> FsrsDefault{0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                             0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                             1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

// Slower learners, inside LOWER/UPPER_BOUNDS_PARAMETERS of the same file.
constexpr std::array<double, 21> FsrsSlow = [] {
    std::array<double, 21> w = FsrsDefault;
    for (int i = 0; i < 4; ++i)
        w[std::size_t(i)] /= 2;  // bounds 0.001 .. 100
    w[4] = 8;                     // bounds 1 .. 10
    w[8] = 1.2;                   // bounds 0 .. 4.5
    w[11] /= 2;                   // bounds 0.001 .. 5
    return w;
}();

struct Fsrs {
    const std::array<double, 21> *w;
    double stability = 0, difficulty = 0, last = -1; // last: seconds; -1: never

    double decay() const { return -(*w)[20]; }
    double factor() const { return std::pow(0.9, 1 / decay()) - 1; }
    double recall(double now) const
    {
        const double days = std::max(0.0, (now - last) / Day);
        return std::pow(1 + factor() * days / stability, decay());
    }
    double initialDifficulty(int grade) const
    {
        return (*w)[4] - std::exp((*w)[5] * (grade - 1)) + 1;
    }
    void review(double now, bool right)
    {
        const std::array<double, 21> &p = *w;
        const int grade = right ? 3 : 1;
        const auto clampD = [](double d) { return std::clamp(d, 1.0, 10.0); };
        if (last < 0) {
            stability = std::max(p[std::size_t(grade - 1)], 0.001);
            difficulty = clampD(initialDifficulty(grade));
            last = now;
            return;
        }
        const double r = recall(now);
        if (now - last < Day) {
            // The same day: the short-term stability.
            double increase = std::exp(p[17] * (grade - 3 + p[18])) * std::pow(stability, -p[19]);
            if (grade >= 3)
                increase = std::max(increase, 1.0);
            stability = std::max(stability * increase, 0.001);
        } else if (right) {
            stability *= 1 + std::exp(p[8]) * (11 - difficulty) * std::pow(stability, -p[9])
                                 * (std::exp((1 - r) * p[10]) - 1);
        } else {
            stability = std::min(p[11] * std::pow(difficulty, -p[12]) * (std::pow(stability + 1, p[13]) - 1)
                                     * std::exp((1 - r) * p[14]),
                                 stability / std::exp(p[17] * p[18]));
            stability = std::max(stability, 0.001);
        }
        // Linear damping and mean reversion to the initial difficulty of Easy.
        const double delta = -p[6] * (grade - 3);
        const double next = difficulty + (10 - difficulty) * delta / 9;
        difficulty = clampD(p[7] * initialDifficulty(4) + (1 - p[7]) * next);
        last = now;
    }
};

// ---- ACT-R after Pavlik and Anderson 2005 --------------------------------

struct ActR {
    static constexpr double C = 0.217, Alpha = 0.177, Tau = -0.704, S = 0.255;
    std::vector<std::pair<double, double>> traces; // time (s), decay

    double activation(double now) const
    {
        double sum = 0;
        for (const auto &[t, d] : traces)
            sum += std::pow(std::max(1.0, now - t), -d);
        return traces.empty() ? -std::numeric_limits<double>::infinity() : std::log(sum);
    }
    double recall(double now) const
    {
        const double m = activation(now);
        return std::isinf(m) ? 0 : 1 / (1 + std::exp((Tau - m) / S));
    }
    void present(double now)
    {
        const double m = activation(now);
        traces.push_back({now, (std::isinf(m) ? 0 : C * std::exp(m)) + Alpha});
    }
};

// ---- our own model --------------------------------------------------------

struct Own {
    double rate, mastery = 0.3, halfLife = 1, last = -1; // last: days; -1: never
    double recall(double now) const
    {
        const double days = now / Day;
        return last < 0 ? mastery : mastery * std::exp2(-(days - last) / halfLife);
    }
    void practise(double now, bool right)
    {
        const double days = now / Day, lag = last < 0 ? halfLife : days - last;
        mastery += rate * (1 - mastery) * (right ? 0.5 : 1.0);
        // A right answer doubles the half-life once a half-life has passed,
        // less after a shorter gap: practice crammed into one afternoon
        // does not last as long as practice spread over days.
        halfLife = right ? halfLife * std::exp2(std::min(1.0, lag / halfLife)) : std::max(1.0, halfLife / 2);
        last = days;
    }
};

enum class Model { Fsrs, FsrsSlow, ActR, Own };
const char *ModelName(Model m)
{
    switch (m) {
    case Model::Fsrs: return "FSRS-6";
    case Model::FsrsSlow: return "FSRS-6, slower learners";
    case Model::ActR: return "ACT-R (Pavlik & Anderson)";
    case Model::Own: return "own model";
    }
    return "";
}

// One topic's memory in one of the models.
struct Memory {
    Model model;
    double first; // the chance of the first task, before any memory
    Fsrs fsrs{nullptr};
    ActR actr;
    Own own{0};
    bool practised = false;

    double chance(double now) const
    {
        if (!practised)
            return first;
        switch (model) {
        case Model::Fsrs:
        case Model::FsrsSlow: return fsrs.recall(now);
        case Model::ActR: return actr.recall(now);
        case Model::Own: return own.recall(now);
        }
        return 0;
    }
    void practise(double now, bool right)
    {
        practised = true;
        switch (model) {
        case Model::Fsrs:
        case Model::FsrsSlow: fsrs.review(now, right); break;
        case Model::ActR: actr.present(now); break;
        case Model::Own: own.practise(now, right); break;
        }
    }
};

// ---- scenarios and schedules ---------------------------------------------

struct Scenario {
    const char *name;
    int level;
    std::vector<int> weekdays; // 0 = Monday
    int tasks;                 // a day
    bool lowerClasses;         // the class below offered too
};
const std::vector<Scenario> &Scenarios()
{
    static const std::vector<Scenario> s = {
        {"class 8, 12 tasks Mon/Wed/Fri", 8, {0, 2, 4}, 12, false},
        {"class 8, 10 tasks Tue/Thu", 8, {1, 3}, 10, false},
        {"class 9 with class 8, 12 tasks Mon/Wed/Fri", 9, {0, 2, 4}, 12, true},
    };
    return s;
}

enum class Schedule { Suggestion, MenuOrder, Random, WeakestFirst };
constexpr Schedule Schedules[] = {Schedule::Suggestion, Schedule::MenuOrder, Schedule::Random, Schedule::WeakestFirst};
const char *ScheduleName(Schedule s)
{
    switch (s) {
    case Schedule::Suggestion: return "«Was üben?»";
    case Schedule::MenuOrder: return "menu order";
    case Schedule::Random: return "random topics";
    case Schedule::WeakestFirst: return "weakest first";
    }
    return "";
}

struct Result {
    double mean = 0, share = 0; // on the test day
};

// One learner through one term under one schedule.
Result Learner(Schedule schedule, Model model, const Scenario &scenario, const practice::Rule &rule,
               std::uint64_t seed)
{
    std::vector<const Topic *> topics;
    for (const Topic &t : Topics())
        if (!t.demo && (practice::ClassLevel(t) == scenario.level
                        || (scenario.lowerClasses && practice::ClassLevel(t) < scenario.level)))
            topics.push_back(&t);
    std::mt19937_64 draws(seed); // the learner and its answers: the same under every schedule
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<Memory> memory;
    for (std::size_t i = 0; i < topics.size(); ++i) {
        Memory m{model, 0.2 + 0.4 * unit(draws), Fsrs{nullptr}, ActR{}, Own{0}};
        m.fsrs.w = model == Model::FsrsSlow ? &FsrsSlow : &FsrsDefault;
        m.own.rate = 0.005 + 0.045 * unit(draws);
        memory.push_back(m);
    }
    std::mt19937_64 picks(seed ^ 0x9e3779b97f4a7c15ull); // the random schedule's own draws
    std::vector<practice::Card> cards = practice::NewCards();
    std::erase_if(cards, [&](const practice::Card &c) {
        return std::find(topics.begin(), topics.end(), c.topic) == topics.end();
    });
    std::vector<int> judged(topics.size()), right(topics.size());
    std::size_t next = 0;
    // Day 0 is a Monday; a day's tasks start at 15:00, four minutes apart.
    const std::int64_t firstDay = 20'000 - (20'000 + 3) % 7; // any Monday since 1970
    int lastDay = 0;
    for (int day = 0; day < Weeks * 7; ++day) {
        if (std::find(scenario.weekdays.begin(), scenario.weekdays.end(), day % 7) == scenario.weekdays.end())
            continue;
        lastDay = day;
        for (int task = 0; task < scenario.tasks; ++task) {
            const double now = day * Day + 15 * 3600 + task * 240;
            std::size_t i = 0;
            switch (schedule) {
            case Schedule::Suggestion: {
                const auto s = practice::Suggest(cards, scenario.level, firstDay + day, 1, rule);
                i = std::size_t(std::find(topics.begin(), topics.end(), s.front().topic) - topics.begin());
                break;
            }
            case Schedule::MenuOrder:
                i = next++ % topics.size();
                break;
            case Schedule::Random:
                i = std::uniform_int_distribution<std::size_t>(0, topics.size() - 1)(picks);
                break;
            case Schedule::WeakestFirst: {
                double lowest = 2;
                for (std::size_t k = 0; k < topics.size(); ++k) {
                    const double share = judged[k] ? double(right[k]) / judged[k] : -1;
                    if (share < lowest) {
                        lowest = share;
                        i = k;
                    }
                }
                break;
            }
            }
            const bool ok = unit(draws) < memory[i].chance(now);
            memory[i].practise(now, ok);
            ++judged[i];
            right[i] += ok;
            cards[i].judge(firstDay + day, ok, std::int64_t(now), rule);
        }
    }
    const double test = (lastDay + TestAfterDays) * Day + 10 * 3600;
    Result r;
    for (const Memory &m : memory) {
        const double p = m.chance(test);
        r.mean += p;
        r.share += p >= Goal;
    }
    r.mean /= double(memory.size());
    r.share /= double(memory.size());
    return r;
}

struct Estimate {
    double mean = 0, error = 0;
};
Estimate Of(const std::vector<double> &values)
{
    double sum = 0, squares = 0;
    for (double v : values) {
        sum += v;
        squares += v * v;
    }
    const double n = double(values.size()), mean = sum / n;
    return {mean, std::sqrt(std::max(0.0, squares / n - mean * mean) / (n - 1))};
}

// One cell: a model in a scenario, every schedule over the same learners.
struct Cell {
    Estimate level[4], share[4];      // per schedule
    Estimate difference[4], shareDifference[4]; // «Was üben?» minus the schedule
};
Cell Run(Model model, const Scenario &scenario, const practice::Rule &rule, int learners, std::uint64_t seed)
{
    std::vector<double> mean[4], share[4];
    for (int l = 0; l < learners; ++l)
        for (int s = 0; s < 4; ++s) {
            const Result r = Learner(Schedules[s], model, scenario, rule, seed + std::uint64_t(l));
            mean[s].push_back(r.mean);
            share[s].push_back(r.share);
        }
    Cell c;
    for (int s = 0; s < 4; ++s) {
        c.level[s] = Of(mean[s]);
        c.share[s] = Of(share[s]);
        std::vector<double> d, ds;
        for (int l = 0; l < learners; ++l) {
            d.push_back(mean[0][std::size_t(l)] - mean[s][std::size_t(l)]);
            ds.push_back(share[0][std::size_t(l)] - share[s][std::size_t(l)]);
        }
        c.difference[s] = Of(d);
        c.shareDifference[s] = Of(ds);
    }
    return c;
}

constexpr Model Models[] = {Model::Fsrs, Model::FsrsSlow, Model::ActR, Model::Own};

} // namespace

int main(int argc, char **argv)
{
    int learners = 400;
    std::uint64_t seed = 4711;
    bool rules = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--learners") && i + 1 < argc)
            learners = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--rules"))
            rules = true;
        else {
            std::fprintf(stderr, "usage: practice_sim [--learners N] [--seed N] [--rules]\n");
            return 2;
        }
    }
    if (learners < 2) {
        std::fprintf(stderr, "practice_sim: at least 2 learners\n");
        return 2;
    }
    if (rules) {
        struct Candidate {
            const char *name;
            practice::Rule rule;
        };
        using Spare = practice::Rule::Spare;
        const Candidate candidates[] = {
            {"1, 2, 4, 8, 16 days, a box up with each task, spare: lowest box (the rule before)",
             {{1, 2, 4, 8, 16}, false, Spare::LowestBox}},
            {"1, 2, 4, 8, 16 days, once a day, spare: lowest box", {{1, 2, 4, 8, 16}, true, Spare::LowestBox}},
            {"1, 2, 4, 7, 7 days, once a day, spare: lowest box", {{1, 2, 4, 7, 7}, true, Spare::LowestBox}},
            {"1, 2, 4, 8, 16 days, once a day, spare: not today, then lowest box",
             {{1, 2, 4, 8, 16}, true, Spare::NotTodayThenBox}},
            {"1, 2, 4, 7, 7 days, once a day, spare: not today, then lowest box",
             {{1, 2, 4, 7, 7}, true, Spare::NotTodayThenBox}},
            {"1, 2, 3, 5, 7 days, once a day, spare: not today, then lowest box",
             {{1, 2, 3, 5, 7}, true, Spare::NotTodayThenBox}},
            {"1, 2, 4, 7, 7 days, once a day, spare: longest ago", {{1, 2, 4, 7, 7}, true, Spare::LongestAgo}},
            {"1, 2, 3, 5, 7 days, once a day, spare: longest ago", {{1, 2, 3, 5, 7}, true, Spare::LongestAgo}},
            {"1, 1, 2, 4, 7 days, once a day, spare: longest ago", {{1, 1, 2, 4, 7}, true, Spare::LongestAgo}},
        };
        std::printf("Candidate rules, %d learners: the worst difference of «Was üben?» to menu order and to random "
                    "topics (mean recall on the test, percentage points) over every model and scenario\n\n",
                    learners);
        std::printf("| rule | worst vs menu order | worst vs random | worst of both |\n|---|---|---|---|\n");
        for (const Candidate &c : candidates) {
            double worstMenu = 1e9, worstRandom = 1e9;
            for (Model m : Models)
                for (const Scenario &s : Scenarios()) {
                    const Cell cell = Run(m, s, c.rule, learners, seed);
                    worstMenu = std::min(worstMenu, cell.difference[1].mean);
                    worstRandom = std::min(worstRandom, cell.difference[2].mean);
                }
            std::printf("| %s | %+.1f | %+.1f | %+.1f |\n", c.name, 100 * worstMenu, 100 * worstRandom,
                        100 * std::min(worstMenu, worstRandom));
        }
        std::printf("\n");
    }
    std::printf("«Was üben?» with intervals of %d, %d, %d, %d, %d days%s%s; %d learners per cell, the same "
                "learners and draws under every schedule. On the test %d days after the term: the mean chance of "
                "a right answer over the topics offered (and the share of topics at %.1f or more), in per cent, "
                "and «Was üben?» minus each schedule, ± its standard error, learner by learner.\n\n",
                practice::Leitner.intervals[0], practice::Leitner.intervals[1], practice::Leitner.intervals[2],
                practice::Leitner.intervals[3], practice::Leitner.intervals[4],
                practice::Leitner.risesOnceADay ? ", a box up at most once a day" : "",
                practice::Leitner.spare == practice::Rule::Spare::NotTodayThenBox
                    ? ", spare tasks first to the topics not practised that day, then the lowest box"
                : practice::Leitner.spare == practice::Rule::Spare::LongestAgo ? ", spare tasks to the topic practised longest ago"
                                                                               : ", spare tasks to the lowest box",
                learners, TestAfterDays, Goal);
    std::printf("| model | scenario | «Was üben?» | − menu order | − random | − weakest first |\n"
                "|---|---|---|---|---|---|\n");
    std::vector<std::string> losses;
    for (Model m : Models)
        for (const Scenario &s : Scenarios()) {
            const Cell c = Run(m, s, practice::Leitner, learners, seed);
            std::printf("| %s | %s | %.1f (%.0f) | %+.2f ± %.2f (%+.1f ± %.1f) | %+.2f ± %.2f (%+.1f ± %.1f) | "
                        "%+.2f ± %.2f (%+.1f ± %.1f) |\n",
                        ModelName(m), s.name, 100 * c.level[0].mean, 100 * c.share[0].mean,
                        100 * c.difference[1].mean, 100 * c.difference[1].error, 100 * c.shareDifference[1].mean,
                        100 * c.shareDifference[1].error, 100 * c.difference[2].mean, 100 * c.difference[2].error,
                        100 * c.shareDifference[2].mean, 100 * c.shareDifference[2].error,
                        100 * c.difference[3].mean, 100 * c.difference[3].error, 100 * c.shareDifference[3].mean,
                        100 * c.shareDifference[3].error);
            for (int k = 1; k < 4; ++k)
                if (c.difference[k].mean + 2 * c.difference[k].error < 0)
                    losses.push_back(std::string(ModelName(m)) + ", " + s.name + ": behind " + ScheduleName(Schedules[k]));
        }
    std::printf("\n");
    if (losses.empty())
        std::printf("«Was üben?» loses in no cell by more than twice the standard error.\n");
    for (const std::string &l : losses)
        std::printf("Loses: %s.\n", l.c_str());
    return 0;
}
