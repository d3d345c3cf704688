/*
 * Lists every screen to capture as a picture, in the order it is taken. Each entry pairs a name
 * with the sample tournament it needs, a function that builds the screen, and an optional step
 * that puts the built screen into a given state, such as hovering a clock icon, focusing a row or
 * advancing the splash. Some entries end with a further true flag. The factories run later, not
 * here, so those capturing the caller's sheets by reference need that object to outlive the
 * returned list, and those holding a record's address need ReferenceData's lists to stay in place.
 */
#include "tools/screenshots/ScreenCatalog.h"

#include "ui/groups/GroupChooser.h"
#include "ui/groups/GroupScreen.h"
#include "core/GroupSheets.h"
#include "ui/widgets/Pictures.h"
#include "ui/groups/StageChooser.h"
#include "ui/shell/Splash.h"
#include "ui/shell/MainMenu.h"
#include "ui/shell/AboutPage.h"
#include "ui/shell/CreditsPage.h"
#include "ui/reference/ReferenceData.h"
#include "ui/reference/TeamPages.h"
#include "ui/reference/HistoryPages.h"
#include "ui/reference/VenueDirectory.h"
#include "ui/reference/VenuePages.h"
#include "ui/knockout/BracketScreen.h"
#include "ui/knockout/FinalsScreen.h"
#include "ui/prode/ParticipantsScreen.h"
#include "ui/prode/ProdeTableScreen.h"

#include <QFrame>
#include <QLineEdit>

#include <QTest>

namespace {

// Emits the hovered signal of the clock icon named Crono_ followed by k, as if the pointer rested
// on it; with k = 6 it looks for Crono_6.
void hoverClock(QWidget *screen, int k)
{
    // When the screen has no such child, nothing happens, so a wrong number leaves the shot
    // without a hover instead of failing.
    if (auto *clock = screen->findChild<ClockIcon *>(QStringLiteral("Crono_%1").arg(k)))
        emit clock->hovered(k);
}


} // namespace

namespace ScreenCatalog {

std::vector<ScreenShot> all(GroupSheets &sheets)
{
    using K = SampleData::Kind;
    std::vector<ScreenShot> shots;
    // The GroupsPartly sample serves three shots: the chooser, group A with clock 2 hovered, and
    // group C, which holds the sample's invalid entry, with clock 6 hovered.
    shots.push_back({"FrmGrupos", K::GroupsPartly, [&sheets] { return new GroupChooser(sheets); }, nullptr});
    shots.push_back({"FrmGrupoA-partly", K::GroupsPartly, [&sheets] { return new GroupScreen(sheets.sheet('A')); },
                     [](QWidget *w) { hoverClock(w, 2); }});
    shots.push_back({"FrmGrupoC-invalid", K::GroupsPartly, [&sheets] { return new GroupScreen(sheets.sheet('C')); },
                     [](QWidget *w) { hoverClock(w, 6); }});
    shots.push_back(
        {"FrmGrupoH-complete", K::GroupsDone, [&sheets] { return new GroupScreen(sheets.sheet('H')); }, nullptr});
    // What each team can still reach, before, during and after the last round; group C
    // has the longest name beside its mark.
    const std::pair<const char *, K> rounds[] = {{"FrmGrupoC-before-last-round", K::GroupsBeforeLastRound},
                                                 {"FrmGrupoC-last-round", K::GroupsInLastRound},
                                                 {"FrmGrupoC-after-last-round", K::GroupsDone}};
    // All three are group C with the same factory; only the name and the sample kind differ
    // between them.
    for (const auto &[name, sample] : rounds)
        shots.push_back({name, sample, [&sheets] { return new GroupScreen(sheets.sheet('C')); }, nullptr, true});
    // The keyboard on the top row: its ring.
    shots.push_back({"FrmGrupoC-row-focused", K::GroupsDone, [&sheets] { return new GroupScreen(sheets.sheet('C')); },
                     [](QWidget *w) { static_cast<GroupScreen *>(w)->rowInSlot(0)->setFocus(Qt::TabFocusReason); }});
    shots.push_back({"FrmGrupoyLlave", K::None, [&sheets] { return new StageChooser(sheets); }, nullptr});
    shots.push_back({"FrmgruposLLAVE-seeded", K::GroupsDone, [] { return new BracketScreen; },
                     [](QWidget *w) { hoverClock(w, 10); }});
    shots.push_back({"FrmgruposLLAVE-midway", K::MidKnockout, [] { return new BracketScreen; },
                     [](QWidget *w) { hoverClock(w, 4); }});
    shots.push_back({"FrmgruposLLAVE-complete", K::Complete, [] { return new BracketScreen; }, nullptr});
    shots.push_back({"FrmgruposFinales-complete", K::Complete,
                     [] {
                         // The bracket is built only to work out the semifinalists from the
                         // sample's results and is destroyed when the factory returns.
                         BracketScreen bracket;
                         return new FinalsScreen(bracket.board().semifinalists());
                     },
                     [](QWidget *w) { hoverClock(w, 4); }});
    // The splash is stopped at 2400 ms, half of the 4800 used for the complete shot.
    shots.push_back({"frmSplash-halfway", K::None, [] { return new Splash(nullptr); },
                     [](QWidget *w) { static_cast<Splash *>(w)->advanceTo(2400); }});
    shots.push_back({"frmSplash-complete", K::None, [] { return new Splash(nullptr); },
                     [](QWidget *w) { static_cast<Splash *>(w)->advanceTo(4800); }});
    shots.push_back({"Frminicio", K::None, [&sheets] { return new MainMenu(sheets); }, nullptr});
    shots.push_back({"Frmquelmar", K::None, [] { return new AboutPage; }, nullptr});
    shots.push_back({"FrmFuente", K::None, [] { return new CreditsPage; }, nullptr});
    shots.push_back({"FrmInfoEquipos", K::None, [] { return new TeamDirectory; }, nullptr});
    // Each factory keeps the address of the element in ReferenceData's list, so it reads that
    // record whenever it runs.
    for (const TeamRecord &team : ReferenceData::teams()) {
        const TeamRecord *record = &team;
        shots.push_back({team.page, K::None, [record] { return new TeamInfoPage(*record); }, nullptr});
    }
    // The cast makes this lambda return a QWidget pointer, like the factories that build with new.
    shots.push_back({"FrmEstadios", K::None, [] { return static_cast<QWidget *>(VenuePages::stadiumDirectory()); }, nullptr});
    for (const StadiumRecord &r : ReferenceData::stadiums()) {
        const StadiumRecord *record = &r;
        shots.push_back({r.page, K::None, [record] { return new StadiumPage(*record); }, nullptr});
    }
    shots.push_back({"Frmciudades", K::None, [] { return static_cast<QWidget *>(VenuePages::cityDirectory()); }, nullptr});
    for (const CityRecord &r : ReferenceData::cities()) {
        const CityRecord *record = &r;
        shots.push_back({r.page, K::None, [record] { return new CityPage(*record); }, nullptr});
    }
    shots.push_back({"FrmHistoria", K::None, [] { return new HistoryDirectory; }, nullptr});
    for (const EditionRecord &r : ReferenceData::editions()) {
        // An edition with an empty page name has nothing to name its picture, so it gets no shot.
        if (r.page.isEmpty())
            continue;
        const EditionRecord *record = &r;
        shots.push_back({r.page, K::None, [record] { return new EditionPage(*record); }, nullptr});
    }

    // The prode: its participants, ready to choose whose prediction to fill in, and the table.
    shots.push_back({"FrmProdeParticipantes", K::ProdePool, [] { return new ParticipantsScreen; },
                     [](QWidget *w) { static_cast<ParticipantsScreen *>(w)->askWhosePrediction(); }, true});
    shots.push_back({"FrmProdeTabla", K::ProdePool, [] { return new ProdeTableScreen; }, nullptr, true});
    // The same table with no sample data, to show it empty.
    shots.push_back({"FrmProdeTabla-empty", K::None, [] { return new ProdeTableScreen; }, nullptr});

    // Both knockout screens at their fullest: every match drawn to penalties shows every box.
    shots.push_back({"FrmgruposLLAVE-shootouts", K::EveryMatchToPenalties, [] { return new BracketScreen; },
                     [](QWidget *w) { hoverClock(w, 12); }});
    shots.push_back({"FrmgruposFinales-shootouts", K::EveryMatchToPenalties,
                     [] {
                         // As in the complete finals shot, but the semifinalists come from the
                         // shoot-out sample, so every score box is filled.
                         BracketScreen bracket;
                         return new FinalsScreen(bracket.board().semifinalists());
                     },
                     [](QWidget *w) { hoverClock(w, 3); }});
    return shots;
}

} // namespace ScreenCatalog
