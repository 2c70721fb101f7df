// halvora.xml, the settings description that xscreensaver-settings builds its dialog
// from: every option it can put on the command line is one the program accepts, over
// the same ranges and with the same defaults.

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

    std::vector<xmlNode*> elements(const char* name) const {
        std::vector<xmlNode*> found;
        for (xmlNode* node = root->children; node != nullptr; node = node->next) {
            if (named(node, name)) {
                found.push_back(node);
            }
        }
        return found;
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

}  // namespace
}  // namespace halvora
