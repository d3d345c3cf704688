/*
 * Works out, for each team of a four-team group, whether first place is secured, it has qualified,
 * it is eliminated or it is still open, plus a Spanish phrase saying what it needs. OutlookFacts,
 * built from the twelve cells, gives the unplayed matches and the points. OutlookSearch goes
 * through result patterns of those matches and returns podium bit sets. compute gathers per-team
 * flags over every pattern and picks the state. needs then builds the phrase through verdict,
 * which asks one question over a filtered set of patterns, and condition, which looks at the one
 * other match.
 */
#include "core/GroupOutlook.h"

#include "core/OutlookSearch.h"
#include "core/TournamentData.h"

#include <QStringList>
#include <cstdlib>
#include <functional>

namespace {

// Every word the outlook shows.
namespace Words {
const char *const first = "Primero asegurado";
const char *const qualified = "Clasificado";
const char *const eliminated = "Eliminado";
const char *const open = "En juego";
const char *const qualifiesIf = "Clasifica si %1";
const char *const firstIf = "Será primero si %1";
const char *const needsTo = "Necesita %1";
const char *const toBeFirstNeedsTo = "Para ser primero necesita %1";
const char *const ifResult = "si %1, %2";
const char *const eliminatedThen = "queda eliminado";
const char *const secondThen = "será segundo";
const char *const needsThat = "necesita que %1";
const char *const andThat = " y que %1";
const char *const needsThatThenGoals = "necesita que %1 y decide la diferencia de goles";
const char *const thenGoals = "; entonces decide la diferencia de goles";
const char *const goalsDecide = "decide la diferencia de goles";
const char *const dependsOn = "depende de %1 - %2";
const char *const thenDependsOn = "; entonces depende de %1 - %2";
const char *const othersDecide = "depende de otros resultados";
const char *const thenOthersDecide = "; entonces depende de otros resultados";
const char *const played = "Ya jugó sus partidos: %1";
const char *const onItsOwn = "Depende de sí mismo: clasifica si gana sus %1 partidos";
const char *const notOnItsOwn = "No depende de sí mismo: necesita otros resultados";
const char *const matchCount[] = {"", "", "dos", "tres"};
const char *const results[] = {"gana", "empata", "pierde"};           // after "si"
const char *const infinitives[] = {"ganar", "empatar", "perder"};
const char *const notWin = "no gana";                                  // empata o pierde
const char *const wishes[] = {"%1 gane", "%1 empate", "%1 pierda"};     // after "que"
const char *const notWishes[] = {"%1 no gane", "%1 no empate", "%1 no pierda"};
const char *const either = " o ";
const char *const separator = "; ";
const char *const stateSeparator = ". ";
} // namespace Words

// Only decodes the UTF-8 text; no translation lookup happens here.
QString tr(const char *text) { return QString::fromUtf8(text); }

// As bit positions, Win is 1, Draw is 2 and Loss is 4, so 7 means any result.
enum Own { Win, Draw, Loss };  // a result seen from one team; bit sets use 1 << Own

enum class Verdict { Always, Never, Sometimes };

Own resultFor(Result r, bool home)
{
    if (r == Result::Draw)
        return Draw;
    // E.g. HomeWins seen from the away team (home false) gives Loss.
    return (r == Result::HomeWins) == home ? Win : Loss;
}

// "gana", "gana o empata", "no gana"...
QString resultsText(int set)
{
    // Set 6 (draw or loss) reads "no gana". Other sets list their results joined by " o ", e.g. 3
    // gives "gana o empata".
    if (set == (1 << Draw | 1 << Loss))
        return tr(Words::notWin);
    QStringList parts;
    for (int r = Win; r <= Loss; ++r)
        if (set & (1 << r))
            parts << tr(Words::results[r]);
    return parts.join(tr(Words::either));
}

// What a team needs from the other results once its own is known.
struct Condition {
    // Others is the default and is kept when more than one other match is left.
    enum Kind { Need, NeedThenGoals, Goals, DependsOn, Others } kind = Others;
    QString wish;         // "Suecia no gane"
    QString home, away;   // the match it depends on
    // Follows "si gana, " in a per-result clause.
    QString afterIf() const
    {
        switch (kind) {
        case Need: return tr(Words::needsThat).arg(wish);
        case NeedThenGoals: return tr(Words::needsThatThenGoals).arg(wish);
        case Goals: return tr(Words::goalsDecide);
        case DependsOn: return tr(Words::dependsOn).arg(home, away);
        case Others: break;
        }
        return tr(Words::othersDecide);
    }
    // Appended straight after the infinitive, so the leading " y que" or "; " is part of the text.
    QString afterNeeds() const  // follows "Necesita ganar"
    {
        switch (kind) {
        case Need: return tr(Words::andThat).arg(wish);
        case NeedThenGoals: return tr(Words::andThat).arg(wish) + tr(Words::thenGoals);
        case Goals: return tr(Words::thenGoals);
        case DependsOn: return tr(Words::thenDependsOn).arg(home, away);
        case Others: break;
        }
        return tr(Words::thenOthersDecide);
    }
};

QString capitalised(QString s)
{
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

class Outlook {
public:
    Outlook(char group, const OutlookFacts &facts) : m_group(group), m_facts(facts), m_search(facts) {}

    GroupOutlook compute();

private:
    using Filter = std::function<bool(int pattern)>;
    // Teams are indexed from 0 here, but TournamentData numbers them from 1.
    QString name(int team) const { return TournamentData::team(m_group, team + 1).displayName; }
    std::vector<int> matchesOf(int t, bool own) const;
    // Index 0 of an unplayed match is the home team.
    bool homeIn(int t, int match) const { return m_facts.unplayed[match][0] == t; }
    Own ownResult(int pattern, int t, int match) const
    {
        return resultFor(m_search.result(pattern, match), homeIn(t, match));
    }
    Verdict verdict(int t, bool forFirst, const Filter &filter);
    Condition condition(int t, bool forFirst, const Filter &own);
    QString lastMatchNeeds(int t, int match, bool forFirst);
    QString needs(int t, OutlookState state);

    char m_group;
    // A reference, so the facts must outlive this object, as they do inside computeOutlook.
    const OutlookFacts &m_facts;
    OutlookSearch m_search;
};

// With own true, returns the team's unplayed matches; with false, the matches it does not play in.
std::vector<int> Outlook::matchesOf(int t, bool own) const
{
    std::vector<int> out;
    for (std::size_t i = 0; i < m_facts.unplayed.size(); ++i) {
        const bool plays = m_facts.unplayed[i][0] == t || m_facts.unplayed[i][1] == t;
        if (plays == own)
            out.push_back(int(i));
    }
    return out;
}

// Scans the patterns the filter accepts and stops once both outcomes have been seen. If the filter
// accepts no pattern, the result is Always.
Verdict Outlook::verdict(int t, bool forFirst, const Filter &filter)
{
    bool yes = false, no = false;
    for (int p = 0; p < m_search.patternCount() && !(yes && no); ++p) {
        if (!filter(p))
            continue;
        auto reaches = [&](std::uint16_t pods) {
            return forFirst ? OutlookSearch::isFirst(pods, t) : OutlookSearch::inTopTwo(pods, t);
        };
        auto misses = [&](std::uint16_t pods) {
            return forFirst ? OutlookSearch::notFirst(pods, t) : OutlookSearch::outsideTopTwo(pods, t);
        };
        // Points alone give a superset of the podiums: the exact search is only
        // needed when they leave this team's fate open.
        std::uint16_t pods = m_search.podiumsByPoints(p);
        // Only when points alone allow both outcomes is the costlier exact podium search run.
        if (reaches(pods) && misses(pods))
            pods = m_search.podiums(p);
        yes |= reaches(pods);
        no |= misses(pods);
    }
    return !no ? Verdict::Always : (!yes ? Verdict::Never : Verdict::Sometimes);
}

// Read only when the outcome is Sometimes: which results of the one other match
// settle it (named after the rival nearer on points), or whether goals decide.
Condition Outlook::condition(int t, bool forFirst, const Filter &own)
{
    const std::vector<int> others = matchesOf(t, false);
    Condition c;
    // With no other match left, an open outcome can only come down to goal difference.
    if (others.empty()) {
        c.kind = Condition::Goals;
        return c;
    }
    if (others.size() > 1)
        return c;
    const int m = others[0];
    const auto [home, away] = m_facts.unplayed[m];
    c.home = name(home);
    c.away = name(away);
    // Both sets are built from the home team's side of the other match.
    int always = 0, sometimes = 0;  // sets of results of the other match, from home's side
    for (int r = Win; r <= Loss; ++r) {
        // Limits the patterns to those the caller's own-result filter accepts and in which the
        // other match's home team gets result r.
        const Verdict v = verdict(t, forFirst, [&](int p) { return own(p) && ownResult(p, home, m) == r; });
        always |= v == Verdict::Always ? 1 << r : 0;
        sometimes |= v == Verdict::Sometimes ? 1 << r : 0;
    }
    // Some results of the other match settle the question and others leave it open, so the phrase
    // names that match instead.
    if (always && sometimes) {
        c.kind = Condition::DependsOn;
        return c;
    }
    // Every result of the other match leaves it open, so goals decide.
    if (sometimes == 7) {
        c.kind = Condition::Goals;
        return c;
    }
    const auto dist = [&](int o) { return std::abs(m_facts.points[o] - m_facts.points[t]); };
    // The rival named is the one nearer on points; a tie goes to the home team.
    const bool homeRival = dist(home) <= dist(away);
    int set = always ? always : sometimes;
    if (!homeRival)  // seen from the away side
        set = (set & 1) << 2 | (set & 2) | (set & 4) >> 2;
    const QString rival = homeRival ? c.home : c.away;
    // One bit gives a plain wish, two bits a negated wish for the missing one, e.g. set 6 gives
    // "%1 no gane".
    for (int r = Win; r <= Loss; ++r) {
        if (set == 1 << r)
            c.wish = tr(Words::wishes[r]).arg(rival);
        if (set == (7 & ~(1 << r)))
            c.wish = tr(Words::notWishes[r]).arg(rival);
    }
    // Need when some results settle it outright, NeedThenGoals when they only leave goals to
    // decide.
    c.kind = always ? Condition::Need : Condition::NeedThenGoals;
    return c;
}

// One phrase per result of the team's last match.
QString Outlook::lastMatchNeeds(int t, int match, bool forFirst)
{
    // One verdict per result of the team's own last match, then those results are grouped into
    // sets by verdict.
    std::array<Verdict, 3> v{};
    int always = 0, never = 0, sometimes = 0;
    for (int r = Win; r <= Loss; ++r) {
        v[r] = verdict(t, forFirst, [&](int p) { return ownResult(p, t, match) == r; });
        (v[r] == Verdict::Always ? always : v[r] == Verdict::Never ? never : sometimes) |= 1 << r;
    }
    auto cond = [&](int r) { return condition(t, forFirst, [&, r](int p) { return ownResult(p, t, match) == r; }); };
    QStringList parts;
    // If no result secures it and exactly one leaves it open, a single "Necesita" phrase is used,
    // e.g. set 1 gives "Necesita ganar" plus the condition.
    if (!always && (sometimes == 1 || sometimes == 2 || sometimes == 4)) {
        const int r = sometimes == 1 ? Win : sometimes == 2 ? Draw : Loss;
        return tr(forFirst ? Words::toBeFirstNeedsTo : Words::needsTo)
            .arg(tr(Words::infinitives[r]) + cond(r).afterNeeds());
    }
    // Otherwise clauses are listed in order: results that secure it, each open result with its
    // condition, then results that rule it out.
    if (always)
        parts << tr(forFirst ? Words::firstIf : Words::qualifiesIf).arg(resultsText(always));
    for (int r = Win; r <= Loss; ++r)
        if (sometimes & (1 << r))
            parts << tr(Words::ifResult).arg(tr(Words::results[r]), cond(r).afterIf());
    if (never)
        parts << tr(Words::ifResult).arg(resultsText(never), tr(forFirst ? Words::secondThen : Words::eliminatedThen));
    return capitalised(parts.join(tr(Words::separator)));
}

QString Outlook::needs(int t, OutlookState state)
{
    // A secured first place and an elimination need no phrase.
    if (state == OutlookState::First || state == OutlookState::Eliminated)
        return {};
    // A team already qualified is only still playing for first place; an open team plays for the
    // top two.
    const bool forFirst = state == OutlookState::Qualified;
    const std::vector<int> own = matchesOf(t, true);
    if (own.size() == 1)
        return lastMatchNeeds(t, own[0], forFirst);
    // For first place with several matches left, no phrase is given.
    if (forFirst)
        return {};
    // All its matches are played, so only the other results matter, over every pattern.
    if (own.empty())
        return tr(Words::played).arg(condition(t, false, [](int) { return true; }).afterIf());
    // Asks whether winning every remaining match always puts the team in the top two.
    const Verdict winning = verdict(t, false, [&](int p) {
        for (int m : own)
            if (ownResult(p, t, m) != Win)
                return false;
        return true;
    });
    // own.size() here is 2 or 3, since 0 and 1 were handled above, which picks "dos" or "tres".
    return winning == Verdict::Always ? tr(Words::onItsOwn).arg(tr(Words::matchCount[own.size()]))
                                      : tr(Words::notOnItsOwn);
}

GroupOutlook Outlook::compute()
{
    // Flags per team: can be first, can miss first, can be top two, can miss top two.
    std::array<std::array<bool, 4>, 4> can{};
    // The flag order is: can be first, can miss first, can be top two, can miss top two.
    auto flagsOf = [](std::uint16_t pods, int t) {
        return std::array<bool, 4>{OutlookSearch::isFirst(pods, t), OutlookSearch::notFirst(pods, t),
                                   OutlookSearch::inTopTwo(pods, t), OutlookSearch::outsideTopTwo(pods, t)};
    };
    // True if the pattern's points-only podiums could set some flag that is still false for any
    // team.
    auto adds = [&](std::uint16_t pods) {
        for (int t = 0; t < 4; ++t) {
            const auto f = flagsOf(pods, t);
            for (int i = 0; i < 4; ++i)
                if (f[i] && !can[t][i])
                    return true;
        }
        return false;
    };
    for (int p = 0; p < m_search.patternCount(); ++p) {
        // Points alone give a superset: a pattern that cannot add a flag is skipped.
        if (!adds(m_search.podiumsByPoints(p)))
            continue;
        const std::uint16_t pods = m_search.podiums(p);
        for (int t = 0; t < 4; ++t) {
            const auto f = flagsOf(pods, t);
            for (int i = 0; i < 4; ++i)
                can[t][i] = can[t][i] || f[i];
        }
    }
    GroupOutlook o;
    o.unplayedMatches = int(m_facts.unplayed.size());
    for (int t = 0; t < 4; ++t) {
        TeamOutlook &team = o.teams[t];
        team.position = t + 1;
        // Checked in order, e.g. a team that can miss first but never miss the top two is
        // Qualified.
        team.state = !can[t][1] ? OutlookState::First
                     : !can[t][3] ? OutlookState::Qualified
                     : !can[t][2] ? OutlookState::Eliminated
                                  : OutlookState::Open;
        team.needs = needs(t, team.state);
    }
    return o;
}

} // namespace

QString TeamOutlook::stateText() const
{
    switch (state) {
    case OutlookState::First: return tr(Words::first);
    case OutlookState::Qualified: return tr(Words::qualified);
    case OutlookState::Eliminated: return tr(Words::eliminated);
    case OutlookState::Open: break;
    }
    return tr(Words::open);
}

QString TeamOutlook::sentence() const
{
    // Joins the state and the phrase with ". ", or gives the state alone when there is no phrase.
    return needs.isEmpty() ? stateText() : stateText() + tr(Words::stateSeparator) + needs;
}

GroupOutlook computeOutlook(char group, const std::array<QString, 12> &cells)
{
    // The facts are local here and outlive the Outlook, which keeps only a reference to them.
    const OutlookFacts facts = OutlookFacts::fromCells(group, cells);
    return Outlook(group, facts).compute();
}
