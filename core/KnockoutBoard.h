#pragma once
// The knockout matches of one screen: name slots, score boxes and the single tie rule
// that decides a match from its boxes. Which boxes and slots form which match comes from
// the knockout layout; the rule is the same for every screen.

#include "core/KnockoutLayout.h"
#include "core/StoredFiles.h"

#include <QObject>
#include <QString>
#include <vector>

class KnockoutBoard : public QObject {
    Q_OBJECT
public:
    explicit KnockoutBoard(KnockoutScreen screen, QObject *parent = nullptr);

    using Place = KnockoutLayout::Place;
    const KnockoutLayout::Screen &layout() const { return m_layout; }
    KnockoutScreen screen() const { return m_layout.screen; }

    // Slots are numbered row after row; boxes row after row, and in a row kind after kind,
    // which is also the order of their lines in the score files.
    int boxCount() const { return int(m_boxes.size()); }
    int slotCount() const { return int(m_slots.size()); }
    int slotOf(Place place) const;
    Place placeOfSlot(int slot) const;
    int boxOf(Place place, BoxKind kind) const;
    Place placeOfBox(int box) const;
    BoxKind boxKind(int box) const;

    // Matches in the layout's order.
    int matchCount() const { return int(m_layout.matches.size()); }
    const KnockoutLayout::Match &match(int m) const { return m_layout.matches.at(m); }
    int matchOfClock(int clock) const;  // -1 when no match has the clock
    int sideSlot(int m, int side) const { return slotOf(match(m).side(side)); }
    int sideBox(int m, int side, BoxKind kind) const { return boxOf(match(m).side(side), kind); }
    // The side the entered scores make the winner: a level decides when both its boxes
    // hold different valid scores, and the last such level is the one whose winner the
    // next round shows. -1 while the scores decide nothing.
    int winner(int m) const;
    int loser(int m) const { const int w = winner(m); return w < 0 ? -1 : 1 - w; }

    const QString &boxText(int box) const { return m_boxes.at(box).text; }
    bool boxVisible(int box) const { return m_boxes.at(box).visible; }
    const QString &slotText(int slot) const { return m_slots.at(slot).text; }
    // The flag key last shown beside the slot; empty while no team was recognised.
    const QString &slotFlag(int slot) const { return m_slots.at(slot).flagKey; }

    // A changed text runs the tie rule for the box before returning.
    void setBoxText(int box, const QString &text);
    // A changed caption updates the slot's flag before returning.
    void setSlotText(int slot, const QString &text);

    void ProcessTieEdit(int box);

    // Replays every file's lines as edits, in file order; missing lines read as "*", and
    // so do unreadable files, which the user is told about once.
    void loadFiles();
    // Writes all the files as one save; the outcome says which failed and why.
    FileResult saveFiles();

signals:
    void boxTextChanged(int box, const QString &text);
    void boxVisibilityChanged(int box, bool visible);
    void slotTextChanged(int slot, const QString &text);
    void slotFlagChanged(int slot, const QString &flagKey);

protected:
    // Runs after a slot's caption and flag have changed.
    virtual void slotChanged(int slot) { Q_UNUSED(slot); }

private:
    struct Box {
        QString text;
        bool visible = true;
        int match = -1;
        int side = 0;
    };
    struct Slot {
        QString text;
        QString flagKey;
        QString groups;  // groups whose teams may show their flag here; empty: all
    };

    int rowStart(KnockoutLayout::Row row) const;
    int boxRowStart(KnockoutLayout::Row row) const;
    void setBoxVisible(int box, bool visible);
    void ShowTeamFlag(int slot);

    const KnockoutLayout::Screen &m_layout;
    std::vector<Box> m_boxes;
    std::vector<Slot> m_slots;
    StoredFiles m_files;
};
