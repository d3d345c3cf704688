/*
 * Rebuilds the tournament by replaying the data files through the same boards the screens use,
 * with a WithholdingNotifier installed so that messages land in the snapshot instead of on screen.
 * Each group is loaded into a GroupSheet and copied out as cells, ranked rows and first and
 * second. The bracket is replayed and its semifinalists open the finals board. Every layout match
 * is then read off whichever board holds it, followed by the podium.
 */
#include "core/TournamentSnapshot.h"

#include "core/BracketBoard.h"
#include "core/FinalsBoard.h"
#include "core/GroupFile.h"
#include "core/Notifier.h"

namespace {

// Keeps the replay's messages instead of showing them: the snapshot is built while
// the user looks at something else, and nobody is typing the entries it replays.
class WithholdingNotifier final : public Notifier {
public:
    // Installs itself and remembers the previous notifier, which the destructor puts back, so this
    // object must outlive the whole replay. The previous notifier may be null.
    explicit WithholdingNotifier(QStringList &messages) : m_messages(messages), m_previous(Notifier::install(this)) {}
    ~WithholdingNotifier() override { Notifier::install(m_previous); }
    WithholdingNotifier(const WithholdingNotifier &) = delete;
    WithholdingNotifier &operator=(const WithholdingNotifier &) = delete;

    // The title is dropped; only the text is kept.
    void showMessage(const QString &text, const QString &) override { m_messages << text; }
    // Nothing is saved while replaying; should it ever happen, the user must hear of it.
    void saveFailed(const QString &fileName, const QString &reason) override
    {
        if (m_previous)
            m_previous->saveFailed(fileName, reason);
    }

private:
    QStringList &m_messages;
    Notifier *m_previous;
};

GroupTable replayGroup(char letter)
{
    GroupSheet sheet(letter);
    GroupFile::LoadGroupFile(sheet);
    GroupTable table;
    table.group = letter;
    for (int i = 0; i < TournamentData::kCellsPerGroup; ++i)
        table.cells[i] = sheet.cell(i);
    for (int slot = 0; slot < TournamentData::kTeamsPerGroup; ++slot) {
        // displayOrder maps each ranked slot to a fixed position, so rows come out in ranked order
        // while the team is looked up by position.
        const int position = sheet.displayOrder()[slot];
        table.rows[slot] = {&TournamentData::team(letter, position), sheet.row(position)};
    }
    table.first = sheet.first();
    table.second = sheet.second();
    return table;
}

KnockoutResult resultOf(const KnockoutBoard &board, const KnockoutLayout::Match &match)
{
    KnockoutResult r;
    r.match = &match.info();
    // The layout's clock is turned into the board's own match index, which the side and box
    // lookups take.
    const int m = board.matchOfClock(match.clock);
    for (int s = 0; s < 2; ++s) {
        const int slot = board.sideSlot(m, s);
        r.sides[s] = {board.slotText(slot), board.slotFlag(slot), board.boxText(board.sideBox(m, s, BoxKind::Regular)),
                      board.boxText(board.sideBox(m, s, BoxKind::Extra)),
                      board.boxText(board.sideBox(m, s, BoxKind::Penalty))};
    }
    r.winner = board.winner(m);
    // Side 0's box visibility stands for the whole match.
    r.extraTime = board.boxVisible(board.sideBox(m, 0, BoxKind::Extra));
    r.penalties = board.boxVisible(board.sideBox(m, 0, BoxKind::Penalty));
    return r;
}

PodiumPlace placeOf(const FinalsBoard &board, KnockoutLayout::Podium place)
{
    const int slot = board.podiumSlot(place);
    return {board.slotText(slot), board.slotFlag(slot)};
}

} // namespace

const KnockoutResult &TournamentSnapshot::match(KnockoutScreen screen, int clock) const
{
    // Searched in the same order fromFiles pushed the results, so index i of the layout is index i
    // of knockout. For an unknown pair, at(all.size()) throws std::out_of_range.
    const auto all = KnockoutLayout::matches();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].screen == screen && all[i].clock == clock)
            return knockout.at(i);
    }
    return knockout.at(all.size());  // no such match: out of range
}

TournamentSnapshot TournamentSnapshot::fromFiles()
{
    TournamentSnapshot s;
    // Declared before any replay, so every message from the replays is captured.
    WithholdingNotifier quiet(s.withheldMessages);

    for (int g = 0; g < TournamentData::kGroupCount; ++g)
        s.groups[g] = replayGroup(char('A' + g));

    BracketBoard bracket;
    bracket.replay();
    FinalsBoard finals;
    // The finals depend on the bracket's semifinalists, so the bracket must be replayed first.
    finals.open(bracket.semifinalists());

    for (const KnockoutLayout::Match &match : KnockoutLayout::matches()) {
        // The cast gives both branches of the conditional the type KnockoutBoard&.
        const KnockoutBoard &board = match.screen == KnockoutScreen::Bracket ? static_cast<KnockoutBoard &>(bracket) : finals;
        // Pushed in layout order, which match() relies on.
        s.knockout.push_back(resultOf(board, match));
    }
    s.champion = placeOf(finals, KnockoutLayout::Podium::Champion);
    s.runnerUp = placeOf(finals, KnockoutLayout::Podium::RunnerUp);
    s.third = placeOf(finals, KnockoutLayout::Podium::Third);
    return s;
}
