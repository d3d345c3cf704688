#pragma once
// The exact search behind the group outlook: which first and second places some
// completion of the unplayed matches can give, for each pattern of their results.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct OutlookFacts {
    // Points, goal difference and goals for from the played matches, by team 0 .. 3.
    std::array<std::int64_t, 4> points{}, difference{}, goalsFor{};
    // The unplayed matches as (home, away) teams 0 .. 3, in match order.
    std::vector<std::array<int, 2>> unplayed;

    // A match counts when both its cells hold valid scores, read as the table reads them.
    static OutlookFacts fromCells(char group, const std::array<QString, 12> &cells);
};

enum class Result : std::uint8_t { HomeWins, Draw, AwayWins };

class OutlookSearch {
public:
    explicit OutlookSearch(const OutlookFacts &facts);

    int patternCount() const { return m_patternCount; }
    // Pattern p gives unplayed match i the result (p / 3^i) % 3.
    Result result(int pattern, int match) const;
    // Bit first * 4 + second is set when some scores with pattern p's results put
    // those two teams first and second.
    std::uint16_t podiums(int pattern);
    // The same answer from points alone (any order inside a level group): a superset.
    std::uint16_t podiumsByPoints(int pattern) const;

    static bool isFirst(std::uint16_t podiums, int team);
    static bool inTopTwo(std::uint16_t podiums, int team);
    static bool outsideTopTwo(std::uint16_t podiums, int team);
    static bool notFirst(std::uint16_t podiums, int team);

private:
    struct Pattern {
        std::array<std::int64_t, 4> points, dif, gf;
    };
    Pattern keys(int pattern) const;
    bool reachable(int pattern, const std::array<int, 4> &dRank, const std::array<int, 4> &gRank) const;

    const OutlookFacts &m_facts;
    int m_patternCount = 1;
    std::vector<std::int32_t> m_memo;  // -1 until worked out
};
