#pragma once

namespace radidode {

class DrawList;
class GameEntity;

/// Draws the settings' buttons, each with its present value, and acts on a click.
void offer_settings(const GameEntity& menu, DrawList& out);

}  // namespace radidode
