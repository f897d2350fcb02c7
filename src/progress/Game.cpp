/*
 * Creates the blank, shared progress record during static initialisation.
 */
#include "progress/Game.h"

namespace wheelwise {

std::shared_ptr<Game> Game::current = std::make_shared<Game>();

}  // namespace wheelwise
