// Does «Was üben?» help? Synthetic learners practise the topics of one
// class, 20 tasks a day for 60 days, each task's topic chosen by one of
// three schedules: the first suggestion of «Was üben?» (core/practice.h),
// the next topic in menu order, or a random topic. Every schedule meets
// the same learners (the same draws) and the same model of learning and
// forgetting:
//
//   Each topic i has a learning rate a_i, drawn per learner from 0.005 to
//   0.05 (some topics are hard for some learners), a mastery m_i (0.3 at
//   the start) and a half-life h_i in days (1 at the start). The chance of
//   a right answer t days after the topic was last practised is
//   p_i = m_i · 2^(−t / h_i) (exponential forgetting with a half-life, as
//   in half-life regression, Settles and Meeder 2016); a topic never
//   practised keeps p_i = m_i. A task is right with chance p_i; then
//   m_i grows by a_i·(1 − m_i) after a wrong answer (the solution is
//   worked through) and by half of that after a right one; h_i doubles
//   after a right answer and halves (at least 1 day) after a wrong one.
//
// The figure: the share of the class's topics whose chance of a right
// answer is at least 0.9 on the morning after the 60th day, averaged over
// the learners. Exits with 1 unless «Was üben?» beats both others by more
// than twice the standard error of the difference, learner by learner.
//
//   build-bench/practice_sim [--learners N] [--level 8|9|10] [--seed N]

#include "core/practice.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace quadrivo;

namespace {

constexpr int Days = 60;
constexpr int TasksPerDay = 20;
constexpr double Goal = 0.9;

struct TopicModel {
    double rate, mastery = 0.3, halfLife = 1, last = -1; // last: the time of the last task; -1: never
    double chance(double now) const
    {
        return last < 0 ? mastery : mastery * std::exp2(-(now - last) / halfLife);
    }
    void practise(double now, bool right)
    {
        mastery += rate * (1 - mastery) * (right ? 0.5 : 1.0);
        halfLife = right ? halfLife * 2 : std::max(1.0, halfLife / 2);
        last = now;
    }
};

enum class Schedule { Suggestion, MenuOrder, Random };

// One learner under one schedule; the share of topics at the goal.
double Learner(Schedule schedule, const std::vector<const Topic *> &topics, int level, std::uint64_t seed)
{
    std::mt19937_64 draws(seed); // the learner's rates and answers: the same under every schedule
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<TopicModel> model;
    for (std::size_t i = 0; i < topics.size(); ++i)
        model.push_back({0.005 + 0.045 * unit(draws)});
    std::mt19937_64 picks(seed ^ 0x9e3779b97f4a7c15ull); // the random schedule's own draws
    std::vector<practice::Card> cards = practice::NewCards();
    std::erase_if(cards, [&](const practice::Card &c) { return practice::ClassLevel(*c.topic) != level; });
    std::size_t next = 0;
    for (int day = 0; day < Days; ++day)
        for (int task = 0; task < TasksPerDay; ++task) {
            std::size_t i = 0;
            switch (schedule) {
            case Schedule::Suggestion: {
                const auto s = practice::Suggest(cards, level, day, 1);
                while (i < topics.size() && topics[i] != s.front().topic)
                    ++i;
                break;
            }
            case Schedule::MenuOrder:
                i = next++ % topics.size();
                break;
            case Schedule::Random:
                i = std::uniform_int_distribution<std::size_t>(0, topics.size() - 1)(picks);
                break;
            }
            const double now = day + task / double(TasksPerDay) * 0.5; // the tasks of an afternoon
            const bool right = unit(draws) < model[i].chance(now);
            model[i].practise(now, right);
            cards[i].judge(day, right, day * TasksPerDay + task);
        }
    int good = 0;
    for (const TopicModel &m : model)
        good += m.chance(Days) >= Goal;
    return double(good) / double(model.size());
}

std::pair<double, double> MeanAndError(const std::vector<double> &values)
{
    double sum = 0, squares = 0;
    for (double v : values) {
        sum += v;
        squares += v * v;
    }
    const double n = double(values.size()), mean = sum / n;
    return {mean, std::sqrt(std::max(0.0, squares / n - mean * mean) / n)};
}

} // namespace

int main(int argc, char **argv)
{
    int learners = 1000, level = 8;
    std::uint64_t seed = 4711;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--learners"))
            learners = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--level"))
            level = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed"))
            seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
    std::vector<const Topic *> topics;
    for (const Topic &t : Topics())
        if (!t.demo && practice::ClassLevel(t) == level)
            topics.push_back(&t);
    if (topics.empty() || learners < 1) {
        std::fprintf(stderr, "usage: practice_sim [--learners N] [--level 8|9|10] [--seed N]\n");
        return 2;
    }
    std::printf("%d learners, class %d (%zu topics), %d tasks a day for %d days; the share of topics with a "
                "chance of at least %.1f at the end:\n\n",
                learners, level, topics.size(), TasksPerDay, Days, Goal);
    std::printf("| schedule | share of topics at 0.9 | standard error |\n|---|---|---|\n");
    const std::pair<Schedule, const char *> schedules[] = {
        {Schedule::Suggestion, "«Was üben?»"}, {Schedule::MenuOrder, "next topic in menu order"},
        {Schedule::Random, "a random topic"}};
    std::vector<double> share[3];
    for (int s = 0; s < 3; ++s) {
        for (int l = 0; l < learners; ++l)
            share[s].push_back(Learner(schedules[s].first, topics, level, seed + std::uint64_t(l)));
        const auto [mean, error] = MeanAndError(share[s]);
        std::printf("| %s | %.3f | %.3f |\n", schedules[s].second, mean, error);
    }
    // The same learners meet every schedule: the difference is judged
    // learner by learner.
    bool better = true;
    for (int other : {1, 2}) {
        std::vector<double> difference;
        for (int l = 0; l < learners; ++l)
            difference.push_back(share[0][std::size_t(l)] - share[other][std::size_t(l)]);
        const auto [mean, error] = MeanAndError(difference);
        std::printf("\n«Was üben?» minus %s: %+.3f (standard error %.3f)", schedules[other].second, mean, error);
        better = better && mean > 2 * error;
    }
    std::printf("\n");
    std::printf("\n%s\n", better ? "«Was üben?» beats both, by more than twice the standard error."
                                 : "«Was üben?» does NOT beat both by more than twice the standard error.");
    return better ? 0 : 1;
}
