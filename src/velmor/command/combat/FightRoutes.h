#pragma once

namespace velmor {

class RouteTable;

/// The eight routes that begin a fight, and the one that shows its end.
void addFightRoutes(RouteTable& routes);

}  // namespace velmor
