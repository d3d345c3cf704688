/*
 * Builds one sheet per group, lettered upward from 'A', and hands them out by letter.
 */
#include "core/GroupSheets.h"

GroupSheets::GroupSheets()
{
    for (int i = 0; i < int(m_sheets.size()); ++i)
        m_sheets[i] = std::make_unique<GroupSheet>(char('A' + i));
}

GroupSheet &GroupSheets::sheet(char group) const
{
    Q_ASSERT(group >= 'A' && group <= 'H');
    return *m_sheets.at(group - 'A');
}
