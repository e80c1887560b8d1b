#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// Menu handlers bound by item name; a handler takes nothing and returns true when it has
// handled the command.
class MenuHandlers {
  public:
    void Add(std::string item_name, std::function<bool()> handler) {
        handlers_.insert_or_assign(std::move(item_name), std::move(handler));
    }
    // Runs the handler of the item name; false when none is bound or it declined.
    bool Handle(std::string_view item_name) const {
        auto it = handlers_.find(item_name);
        if (it == handlers_.end()) {
            return false;
        }
        // A copy keeps the handler alive should it bind the name anew while it runs.
        std::function<bool()> handler = it->second;
        return handler();
    }

  private:
    std::map<std::string, std::function<bool()>, std::less<>> handlers_;
};

}  // namespace platform
