// A link that keeps messages apart, as a broker's does: sends are recorded
// and the state is the test's.
#pragma once

#include <string>
#include <vector>

#include "core/net/net_link.h"

namespace zarvek::testing {

class FakeLink : public NetLink {
 public:
  LinkState State() const override { return state; }
  bool Send(const std::string& message) override {
    if (state != LinkState::Open) return false;
    sent.push_back(message);
    return true;
  }
  bool Reopen() override {
    ++reopened;
    return true;
  }
  void Close() override { state = LinkState::Closed; }
  bool Whole() const override { return true; }

  LinkState state = LinkState::Open;
  std::vector<std::string> sent;
  int reopened = 0;
};

}  // namespace zarvek::testing
