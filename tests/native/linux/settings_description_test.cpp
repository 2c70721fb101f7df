// halvora.xml, the settings description that xscreensaver-settings builds its dialog
// from: every option it can put on the command line is one the program accepts, over
// the same ranges and with the same defaults, each once, in columns short enough for the
// panel to fit a laptop's screen.

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hack_options.h"

namespace halvora {
namespace {

struct XmlDocumentFree {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

std::string attribute(xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (value == nullptr) {
        return {};
    }
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

bool named(xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// The words of an arg attribute, with % replaced by the value, as xscreensaver-settings
// puts them on the command line.
std::vector<std::string> commandWords(const std::string& arg, const std::string& value = {}) {
    std::vector<std::string> words;
    std::istringstream stream(arg);
    for (std::string word; stream >> word;) {
        words.push_back(word == "%" ? value : word);
    }
    return words;
}

std::optional<HackOptions> parseWords(const std::vector<std::string>& words, std::string& error) {
    std::vector<const char*> args;
    for (const std::string& word : words) {
        args.push_back(word.c_str());
    }
    return parseHackOptions(args, nullptr, error);
}

bool sameOptions(const HackOptions& a, const HackOptions& b) {
    for (const SceneOption& scene : sceneOptions()) {
        if (a.settings.*(scene.member) != b.settings.*(scene.member)) {
            return false;
        }
    }
    return a.target == b.target && a.windowId == b.windowId && a.showFps == b.showFps &&
           a.frameDelayMicroseconds == b.frameDelayMicroseconds && a.seed == b.seed;
}

class SettingsDescription : public ::testing::Test {
protected:
    void SetUp() override {
        document.reset(xmlReadFile(HALVORA_SETTINGS_DESCRIPTION, nullptr, XML_PARSE_NONET));
        ASSERT_TRUE(document) << "cannot parse " << HALVORA_SETTINGS_DESCRIPTION;
        root = xmlDocGetRootElement(document.get());
        ASSERT_NE(root, nullptr);
    }

    // The elements of this name anywhere in the description, in document order.
    std::vector<xmlNode*> elements(const char* name) const {
        std::vector<xmlNode*> found;
        collect(root, name, found);
        return found;
    }

    static void collect(xmlNode* parent, const char* name, std::vector<xmlNode*>& found) {
        for (xmlNode* node = parent->children; node != nullptr; node = node->next) {
            if (named(node, name)) {
                found.push_back(node);
            }
            collect(node, name, found);
        }
    }

    std::unique_ptr<xmlDoc, XmlDocumentFree> document;
    xmlNode* root = nullptr;
};

TEST_F(SettingsDescription, NamesTheHackAndDescribesThePicture) {
    EXPECT_TRUE(named(root, "screensaver"));
    EXPECT_EQ(attribute(root, "name"), "halvora");
    EXPECT_EQ(attribute(root, "_label"), "Halvora");
    const auto descriptions = elements("_description");
    ASSERT_EQ(descriptions.size(), 1u);
    xmlChar* text = xmlNodeGetContent(descriptions[0]);
    EXPECT_GT(xmlStrlen(text), 80);
    xmlFree(text);
}

TEST_F(SettingsDescription, TheCommandDrawsIntoXScreenSaversWindow) {
    const auto commands = elements("command");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(attribute(commands[0], "arg"), "-root");
    std::string error;
    const auto options = parseWords(commandWords(attribute(commands[0], "arg")), error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->target, DrawTarget::rootWindow);
}

TEST_F(SettingsDescription, EverySliderTakesTheProgramsRangeAndDefault) {
    std::string error;
    const HackOptions defaults = *parseHackOptions({}, nullptr, error);
    const auto numbers = elements("number");
    ASSERT_FALSE(numbers.empty());
    for (xmlNode* number : numbers) {
        const std::string arg = attribute(number, "arg");
        SCOPED_TRACE(arg);
        EXPECT_EQ(attribute(number, "type"), "slider");
        EXPECT_FALSE(attribute(number, "_label").empty());
        const int64_t low = std::stoll(attribute(number, "low"));
        const int64_t high = std::stoll(attribute(number, "high"));
        for (const int64_t accepted : {low, high}) {
            EXPECT_TRUE(parseWords(commandWords(arg, std::to_string(accepted)), error)) << error;
        }
        for (const int64_t refused : {low - 1, high + 1}) {
            EXPECT_FALSE(parseWords(commandWords(arg, std::to_string(refused)), error)) << refused;
        }
        const auto atDefault = parseWords(commandWords(arg, attribute(number, "default")), error);
        ASSERT_TRUE(atDefault) << error;
        EXPECT_TRUE(sameOptions(*atDefault, defaults)) << "default " << attribute(number, "default");
    }
}

TEST_F(SettingsDescription, TheFrameRateCheckboxTurnsTheReadoutOn) {
    const auto booleans = elements("boolean");
    ASSERT_EQ(booleans.size(), 1u);
    EXPECT_TRUE(attribute(booleans[0], "arg-unset").empty());
    std::string error;
    const auto options = parseWords(commandWords(attribute(booleans[0], "arg-set")), error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->showFps);
}

TEST_F(SettingsDescription, OffersEverySceneSettingAndTheFrameDelay) {
    std::set<std::string> offered;
    for (xmlNode* number : elements("number")) {
        const auto words = commandWords(attribute(number, "arg"));
        ASSERT_EQ(words.size(), 2u);
        EXPECT_EQ(attribute(number, "id"), words[0].substr(1));
        offered.insert(words[0]);
    }
    std::set<std::string> expected{"-delay"};
    for (const SceneOption& scene : sceneOptions()) {
        expected.insert("-" + std::string(scene.name));
    }
    EXPECT_EQ(offered, expected);
}

// xscreensaver-settings lays out what a <vgroup> holds one under the other and what an <hgroup>
// holds side by side; anything else around the controls it would not show as a panel.
TEST_F(SettingsDescription, GroupsItsControlsOnlyInRowsAndColumns) {
    const std::set<std::string> controls{"number", "boolean", "select", "string", "file"};
    const std::set<std::string> groups{"hgroup", "vgroup"};
    for (xmlNode* group : elements("hgroup")) {
        for (xmlNode* node = group->children; node != nullptr; node = node->next) {
            if (node->type == XML_ELEMENT_NODE) {
                const std::string name = reinterpret_cast<const char*>(node->name);
                EXPECT_TRUE(controls.contains(name) || groups.contains(name)) << "<" << name << "> in <hgroup>";
            }
        }
    }
    for (xmlNode* control : elements("number")) {
        const std::string parent = reinterpret_cast<const char*>(control->parent->name);
        EXPECT_TRUE(parent == "vgroup" || parent == "hgroup" || parent == "screensaver") << parent;
    }
}

TEST_F(SettingsDescription, OffersEveryOptionExactlyOnceAcrossItsGroups) {
    std::vector<std::string> ids;
    for (const char* kind : {"number", "boolean"}) {
        for (xmlNode* control : elements(kind)) {
            ids.push_back(attribute(control, "id"));
        }
    }
    const std::multiset<std::string> offered(ids.begin(), ids.end());
    std::multiset<std::string> expected{"delay", "showfps"};
    for (const SceneOption& scene : sceneOptions()) {
        expected.insert(std::string(scene.name));
    }
    EXPECT_EQ(offered, expected);
}

// Measured in xscreensaver-settings 6.06 (GTK 3, its default theme): eleven rows in one column
// made the panel 1019 pixels high at its smallest, six rows 606 pixels. Past six rows a column
// pushes the panel's Save and Cancel below the edge of a 768-pixel screen.
TEST_F(SettingsDescription, NoColumnHoldsMoreThanSixRows) {
    constexpr int kMostRows = 6;
    // A row is a control or a row of columns side by side.
    const auto rows = [](xmlNode* column) {
        int count = 0;
        for (xmlNode* node = column->children; node != nullptr; node = node->next) {
            count += (named(node, "number") || named(node, "boolean") || named(node, "hgroup")) ? 1 : 0;
        }
        return count;
    };
    EXPECT_LE(rows(root), kMostRows) << "rows in the panel itself";
    const auto columns = elements("vgroup");
    ASSERT_FALSE(columns.empty()) << "every control in one column";
    for (xmlNode* column : columns) {
        EXPECT_LE(rows(column), kMostRows);
    }
}

}  // namespace
}  // namespace halvora
