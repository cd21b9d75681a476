#include "platform/record/budget.hpp"

namespace qm {

namespace {

/// Counts as the encoders do, taking the greater count wherever the two differ: the AMF 3 writer counts
/// what a `Foreign` holds, and the JSON writer counts members with an empty name.
class Weigher {
public:
    explicit Weigher(Limits limits) : budget_(limits) {}

    void value(const Value& value) {
        budget_.spend(1);
        std::visit([this](const auto& held) { weigh(held); }, value.content());
    }

    std::size_t total() const { return budget_.spent(); }

private:
    void weigh(std::monostate) {}
    void weigh(bool) {}
    void weigh(double) {}
    void weigh(const std::string& text) { budget_.spend(text.size()); }
    void weigh(const Foreign& foreign) { budget_.spend(foreign.encoded.size()); }

    void weigh(const List& list) {
        budget_.requireDepth(++depth_);
        for (const Value& element : list)
            value(element);
        --depth_;
    }

    void weigh(const Record& record) {
        budget_.requireDepth(++depth_);
        for (const auto& [key, member] : record.members()) {
            budget_.spend(key.size());
            value(member);
        }
        --depth_;
    }

    Budget budget_;
    int depth_ = 0;
};

} // namespace

std::size_t weightOf(const Value& value, Limits limits) {
    Weigher weigher(limits);
    weigher.value(value);
    return weigher.total();
}

} // namespace qm
