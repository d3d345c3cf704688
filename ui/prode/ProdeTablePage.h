#pragma once
// The prode's table on one landscape page, printed or exported like the wallchart:
// the program's heading, every participant ranked (in two columns past 25), and the
// scheme of points.

#include "ui/wallchart/WallchartExport.h"

namespace Prode {
struct PoolTable;
}

namespace ProdeTablePage {

Wallchart::Sheet sheet(const Prode::PoolTable &table);  // keeps a copy of the table

} // namespace ProdeTablePage
