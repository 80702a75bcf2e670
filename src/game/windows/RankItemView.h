#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// One row of the ranking: rank (a medal for the top three), name, score and picture.
class RankItemView : public engine::Component {
 public:
  int rank = -1;
  std::string name;
  engine::Image* rankIcon = nullptr;
  engine::Text* rankText = nullptr;
  engine::Text* nameText = nullptr;
  engine::Text* assertText = nullptr;
  engine::Image* icon = nullptr;
  std::vector<std::string> Medals{"ui/medal1", "ui/medal2", "ui/medal3"};

  void InitView(int rk, const std::string& ne, const std::string& sc);
  void SetName(const std::string& ne);
  // A picture (sprite name) of width x height; nothing without one.
  void SetIcon(const std::string& tex, int width, int height);
  void SetRankUnkonw(int rk);
};

}  // namespace game
