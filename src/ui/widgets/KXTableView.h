/// The table view that tells a tap from a scroll by a distance of 20, which the engine's own does too.
#pragma once

#include "engine/widgets/TableView.h"

namespace cardhall {

using KXTableView = engine::TableView;

}  // namespace cardhall
