// A button of a shipped layout that shows an icon (a picture of res/icon) in a
// box of its own size draws the icon whole, scaled to the box: nine-sliced as
// a frame is, a round medallion would have its rim cut into an octagon and
// its middle stretched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

void iconButtonsSliced(const json& node, const std::string& file, std::vector<std::string>& out) {
    if (node.is_array()) {
        for (const auto& element : node) iconButtonsSliced(element, file, out);
        return;
    }
    if (!node.is_object()) return;
    const auto normal = node.find("normal");
    if (node.value("kind", "") == "Button" && normal != node.end() && normal->is_string() &&
        normal->get<std::string>().starts_with("icon/") && node.value("scale9", false)) {
        out.push_back(file + " (" + node.value("name", "") + ": " + normal->get<std::string>() + ")");
    }
    for (const auto& [key, value] : node.items()) {
        if (value.is_structured()) iconButtonsSliced(value, file, out);
    }
}

TEST(IconButtons, EveryButtonThatShowsAnIconDrawsItWhole) {
    ASSERT_TRUE(std::filesystem::is_directory("res/ui")) << "the tests run from the project root";
    std::vector<std::string> sliced;
    int layouts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("res/ui")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const json doc = json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("root")) continue;
        ++layouts;
        iconButtonsSliced(doc["root"], entry.path().string(), sliced);
    }
    EXPECT_GT(layouts, 0);
    for (const auto& button : sliced) ADD_FAILURE() << button << " nine-slices its icon";
}

}  // namespace
