// The prizes for ending an endless run on a lucky distance. The run's result screen raises the flags.
#pragma once

#include "activities/hub/HubActivity.h"

namespace brakkovar {

class LuckyNumbersController
    : public HubActivity<LuckyNumbersController, ActivityControllor::Row::LuckyNumbers> {
 public:
  void Describe(Fields& fields) override;

 private:
  void Build() override;

  Ref<Node> contentTran;
  float ySpacing = 85;
};

}  // namespace brakkovar
