#include <gtest/gtest.h>

#include "engine/scene/Faults.h"

namespace {

// A test that expects a fault takes it with Faults::Take().
class UnexpectedFaults : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& fault : Faults::Take()) ADD_FAILURE() << "Unexpected fault in " << fault;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedFaults);
    return RUN_ALL_TESTS();
}
