// The table of places and times after a level race. It closes by itself and leads to the ending screen.
#pragma once

#include <vector>

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class CarMove;
class GameRankItem;
class Sprite;

class GameRankControler : public Dialog<GameRankControler> {
 public:
  void Show() override;
  void Hide() override;
  void Back() override;

  void Describe(Fields& fields) override;

 private:
  static bool CompareList(const Ref<CarMove>& x, const Ref<CarMove>& y);
  static std::vector<Ref<CarMove>> Standings();
  void InitRankData();
  void FitFrames(std::size_t rowCount);

  std::vector<Ref<GameRankItem>> itemList;
  Ref<Node> tableGO;
  std::vector<Ref<Sprite>> frames;  // laid out for a full table
};

}  // namespace brakkovar
