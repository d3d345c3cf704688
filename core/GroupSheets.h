#pragma once
// The eight groups' sheets, owned by the program for its whole run: first and second
// of a group survive closing and reopening its screen, and every screen that shows a
// group is handed the same sheet.

#include "core/GroupSheet.h"

#include <array>
#include <memory>

class GroupSheets {
public:
    GroupSheets();
    GroupSheets(const GroupSheets &) = delete;
    GroupSheets &operator=(const GroupSheets &) = delete;

    // 'A' to 'H'.
    GroupSheet &sheet(char group) const;

private:
    std::array<std::unique_ptr<GroupSheet>, 8> m_sheets;
};
