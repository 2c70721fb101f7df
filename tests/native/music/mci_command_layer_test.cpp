/*
 * Sends commands through the layer into a scripted device and checks both ends: the command text
 * and buffer size that go out, and the code, reply or error text that come back. The layer shares
 * the fixture's device and LastApiResult variable, so a test scripts the answers first, sends, and
 * then reads the recorded calls and the variable. MciSend and MciPlay return the code, while
 * MciQuery returns a text and leaves the platform's wording in lastText. The later tests pin where
 * long texts are cut and that no text of an earlier command survives in a buffer.
 */
#include "music/mci_command_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_media_device.h"

namespace halvora::music {
namespace {

// The layer's own texts, in code page 932.
const std::string kNoCommand =  // コマンド文字列が指定されていません
    "\x83\x52\x83\x7D\x83\x93\x83\x68\x95\xB6\x8E\x9A\x97\xF1\x82\xAA\x8E\x77\x92\xE8"
    "\x82\xB3\x82\xEA\x82\xC4\x82\xA2\x82\xDC\x82\xB9\x82\xF1";
// Expected when the device knows a code but has no text for it, as with 513 and 999 below:
// errorString then returns false and writes nothing.
const std::string kNoErrorText =  // Error (文字列が取れません)
    "Error (\x95\xB6\x8E\x9A\x97\xF1\x82\xAA\x8E\xE6\x82\xEA\x82\xDC\x82\xB9\x82\xF1)";

class MciCommandLayerTest : public ScriptedMediaTest {
protected:
    // The device and the variable belong to the base class, so they exist before the layer that is
    // built on them.
    MciCommandLayer mci{device, lastApiResult};
};

TEST_F(MciCommandLayerTest, SendPassesTheReplyBufferOf512AndReturnsItsText) {
    device.answer("status cdaudio mode", {0, "stopped"});
    // Starts non-empty so that the check shows the old content being replaced, not appended to.
    std::string reply = "old";
    EXPECT_EQ(mci.MciSend("status cdaudio mode", reply), 0);
    EXPECT_EQ(reply, "stopped");
    EXPECT_EQ(lastApiResult, 0);
    EXPECT_EQ(device.takeCalls(), std::vector<MediaCall>{withReply("status cdaudio mode", 512)});
}

// MciSend reports -1 here without storing it. MciQuery does store -1 for the same empty command,
// as the last row of the query table shows.
TEST_F(MciCommandLayerTest, EmptyCommandSendsNothingAndKeepsLastApiResult) {
    std::string reply;
    EXPECT_EQ(mci.MciSend("", reply), -1);
    EXPECT_EQ(reply, kNoCommand);
    EXPECT_EQ(lastApiResult, kUntouched);
    EXPECT_TRUE(device.takeCalls().empty());
}

TEST_F(MciCommandLayerTest, FailureGivesThePlatformsErrorTextFromA256Buffer) {
    device.answer("status cdaudio current track", {266, ""});
    device.errorText(266, "The device is not available.");
    std::string reply;
    EXPECT_EQ(mci.MciSend("status cdaudio current track", reply), 266);
    EXPECT_EQ(reply, "The device is not available.");
    EXPECT_EQ(lastApiResult, 266);
    // One entry means the text was fetched once, in a separate call after the command had failed.
    EXPECT_EQ(device.errorStringSizes(), std::vector<std::uint32_t>{256});
}

// On success result and mciText are the same reply. On failure they part: for code 277 the caller
// gets "Error:277" while lastText holds "Parameter is out of range."
struct QueryCase {
    const char* name;
    std::string command;
    MediaAnswer answer;
    const char* errorText;  // the platform's text for the code, or none
    std::string result;
    std::string mciText;
    std::int32_t lastApiResult;
    std::vector<MediaCall> calls;
};

TEST_F(MciCommandLayerTest, QueryTable) {
    const std::vector<QueryCase> cases = {
        {"reply",
         "status cdaudio current track",
         {0, "3"},
         nullptr,
         "3",
         "3",
         0,
         {withReply("status cdaudio current track", 512)}},
        {"empty reply",
         "status cdaudio number of tracks",
         {0, ""},
         nullptr,
         "",
         "",
         0,
         {withReply("status cdaudio number of tracks", 512)}},
        {"rejected",
         "status cdaudio position track 12",
         {277, ""},
         "Parameter is out of range.",
         "Error:277",
         "Parameter is out of range.",
         277,
         {withReply("status cdaudio position track 12", 512)}},
        {"code without text",
         "status cdaudio current track",
         {513, ""},
         nullptr,
         "Error:513",
         kNoErrorText,
         513,
         {withReply("status cdaudio current track", 512)}},
        {"empty command", "", {}, nullptr, "Error:-1", kNoCommand, -1, {}},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMediaDevice fresh;
        std::int32_t result = kUntouched;
        // A new device, variable and layer for each row, so neither a text nor a code can carry
        // over from the row before.
        MciCommandLayer layer(fresh, result);
        fresh.answer(c.command, c.answer);
        // Without a registered text errorString returns false, which leads to the layer's own
        // fallback text.
        if (c.errorText) fresh.errorText(c.answer.code, c.errorText);

        const std::string reply = layer.MciQuery(c.command);
        EXPECT_EQ(reply, c.result);
        EXPECT_EQ(layer.lastText(), c.mciText);
        EXPECT_EQ(result, c.lastApiResult);
        EXPECT_EQ(fresh.takeCalls(), c.calls);
    }
}

// The scripted device fills such a buffer to its end and leaves no NUL: the cut is the layer's.
TEST_F(MciCommandLayerTest, ErrorTextLongerThanTheBufferIsCutTo255) {
    device.answer("bogus", {300, ""});
    device.errorText(300, std::string(400, 'e'));
    mci.MciQuery("bogus");
    // Of the 400 characters the device writes 256 with no NUL, so the last byte is given up for
    // the terminator: 256 - 1 = 255.
    EXPECT_EQ(mci.lastText(), std::string(255, 'e'));
}

TEST_F(MciCommandLayerTest, ReplyLongerThanTheBufferIsCutTo511) {
    device.answer("info cdaudio product", {0, std::string(600, 'r')});
    EXPECT_EQ(mci.MciQuery("info cdaudio product"), std::string(511, 'r'));
    // 511 characters plus the NUL fill the 512 bytes exactly, so nothing is cut. The other letter
    // shows that the reply is the new one.
    device.answer("info cdaudio product", {0, std::string(511, 's')});
    EXPECT_EQ(mci.MciQuery("info cdaudio product"), std::string(511, 's'));
}

TEST_F(MciCommandLayerTest, ASuccessThatWritesNoReplyGivesTheEmptyTextNotTheLastReply) {
    device.answer("status cdaudio current track", {0, "3"});
    EXPECT_EQ(mci.MciQuery("status cdaudio current track"), "3");
    // The third field keeps the device from writing the buffer although the code is 0. A buffer
    // still holding the first reply would give "3" again.
    device.answer("status cdaudio current track", {0, "", false});
    EXPECT_EQ(mci.MciQuery("status cdaudio current track"), "");
}

TEST_F(MciCommandLayerTest, ErrorTextOfAnEarlierFailureDoesNotLeakIntoACodeWithoutText) {
    device.answer("first", {266, ""});
    device.errorText(266, "no device");
    device.answer("second", {999, ""});
    mci.MciQuery("first");
    // Code 999 has no text and its lookup leaves the buffer alone, so "no device" would show up
    // here if it were still in there.
    mci.MciQuery("second");
    EXPECT_EQ(mci.lastText(), kNoErrorText);
}

struct PlayCase {
    std::string from;
    std::string to;
    std::string command;
};

// An empty position drops its whole clause, keyword included. Positions are not checked:
// "Error:277", the form MciQuery returns after a rejection, goes out as it is, and refusing it is
// left to the device.
TEST_F(MciCommandLayerTest, PlayBuildsItsFourForms) {
    const std::vector<PlayCase> cases = {
        {"", "", "play cdaudio"},
        {"", "05:00:00:00", "play cdaudio to 05:00:00:00"},
        {"03:00:00:00", "", "play cdaudio from 03:00:00:00"},
        {"03:00:00:00", "04:00:00:00", "play cdaudio from 03:00:00:00 to 04:00:00:00"},
        {"Error:277", "", "play cdaudio from Error:277"},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.command);
        device.answer(c.command, {0, ""});
        EXPECT_EQ(mci.MciPlay("cdaudio", c.from, c.to), 0);
        EXPECT_EQ(device.takeCalls(), std::vector<MediaCall>{withReply(c.command, 512)});
    }
}

TEST_F(MciCommandLayerTest, PlayReturnsTheRejectionAndKeepsItsText) {
    device.answer("play cdaudio from Error:277", {257, ""});
    device.errorText(257, "Invalid command.");
    EXPECT_EQ(mci.MciPlay("cdaudio", "Error:277", ""), 257);
    EXPECT_EQ(mci.lastText(), "Invalid command.");
    EXPECT_EQ(lastApiResult, 257);
}

}  // namespace
}  // namespace halvora::music
