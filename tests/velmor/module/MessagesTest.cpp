/*
 * Exercises what incoming chat packets and mail replies leave behind. A chat line is built byte by
 * byte, sent through the facade as a socket result, and then checked in two places: the channel
 * lists of the chat store and the recorded announcements. Mail replies go through the ReplyTable
 * handlers and are checked in the mailbox. Mail texts given by id are compared with the language
 * pack, so the pack is sent before such a mail is handled.
 */
#include "core/Hub.h"
#include "core/text/Langage.h"
#include "service/Packet.h"
#include "support/PlayerTest.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/ChatEvent.h"
#include "velmor/events/LanguageEvent.h"
#include "velmor/module/chat/Chat.h"
#include "velmor/module/email/Email.h"
#include "velmor/module/net/Protocol_SOCKET.h"

namespace velmor::model {
namespace {

class ChatTest : public PlayerTest {
protected:
    // The write order is the packet layout: two shorts and an int make 8 bytes before the sender's
    // name, an offset that the test of damaged packets relies on. The level is not sent; it is
    // derived from the experience, so expOf(9) must come out as level 9.
    std::string line(int type, std::string_view content, std::string_view captain = "10404") const {
        GByteArray body;
        body.writeShort(0);
        body.writeShort(type);
        body.writeInt(30);
        body.writeString("Ada");
        body.writeString(captain);
        body.writeInt(expOf(9));
        body.writeString(content);
        return body.bytes();
    }

    void receive(std::string bytes) {
        facade.send(SOCKET_RESULT, {Protocol_SOCKET::packetRetChat, GByteArray(std::move(bytes))});
    }

    const ChatVO& store = *facade.proxy<Chat>().chatVO();
    const Rows<ChatObj>& announced = record(SHOW_CHAT_CONTENT);
};

TEST_F(ChatTest, LinesAreFiledByTypeAndAllAreAnnounced) {
    // Sends one line of each type, so a line of type t sits at announced index t - 1. Type 2
    // carries the captain "x", which matches no card.
    for (int type = 1; type <= 7; ++type) receive(line(type, "你好", type == 2 ? "x" : "10404"));
    // Lists hold the newest line first: type 4 (index 3) stands before type 1 (index 0). The
    // global list pairs types 6 and 3 in the same way.
    EXPECT_EQ(store.worldList, (Rows<ChatObj>{announced.at(3), announced.at(0)}));
    EXPECT_EQ(store.globalList, (Rows<ChatObj>{announced.at(5), announced.at(2)}));
    EXPECT_FALSE(store.privateList.at(0)->roleObj->Captain);

    const ChatObj& last = *announced.at(6);
    EXPECT_EQ(last.content, "你好");
    EXPECT_EQ(last.roleObj->Level.get(), 9);
    EXPECT_TRUE(last.roleObj->Captain);
}

TEST_F(ChatTest, AChannelKeepsItsLatestFiftyLines) {
    // Sends 51 lines, "0" to "50". New lines enter at the front, so the fifty-first pushes "0" off
    // the end and "1" becomes the oldest kept.
    for (int i = 0; i <= 50; ++i) receive(line(ChatObj::CHAT_WORLD_TYPE, std::to_string(i)));
    EXPECT_EQ(store.worldList.size(), 50u);
    EXPECT_EQ(store.worldList.back()->content, "1");
}

TEST_F(ChatTest, ALineIsCutToWhatAPlayerMaySend) {
    const std::string megabyte(1 << 20, 'w');
    // The limit is 59 units, and an emoji counts as two and is not split. In the last case 57 + 2
    // = 59, so the emoji just fits and the "!" is what falls away.
    const std::pair<std::string, std::string> cases[] = {
        {megabyte, std::string(59, 'w')},
        {std::string(59, 'w'), std::string(59, 'w')},
        {std::string(58, 'w') + "😀", std::string(58, 'w')},  // two units, which would be 60
        {std::string(57, 'w') + "😀!", std::string(57, 'w') + "😀"},
    };
    for (const auto& [sent, kept] : cases) {
        receive(line(ChatObj::CHAT_WORLD_TYPE, sent));
        EXPECT_EQ(store.worldList.front()->content, kept);
    }
    // The other two player channels are checked through the announcement, which shows that the cut
    // is made before a line is announced.
    for (const int type : {ChatObj::CHAT_PRIVATE_TYPE, ChatObj::CHAT_GLOBAL_TYPE}) {
        receive(line(type, megabyte));
        EXPECT_EQ(announced.back()->content, std::string(59, 'w')) << type;
    }
    // The server's own lines are no player's: they come whole, markup and all.
    const std::string notice =
        "The <font color='#ffd866'>arena</font> and the <font color='#ffd866'>tower</font> open at noon.";
    for (const int type : {ChatObj::SYSTEM_WORLD_TYPE, ChatObj::NOTICE_TYPE, ChatObj::SYSTEM_GLOBAL_TYPE}) {
        receive(line(type, notice));
        EXPECT_EQ(announced.back()->content, notice) << type;
    }
}

TEST_F(ChatTest, ALineThatEndsEarlyOrMiscountsANameIsDropped) {
    const std::string whole = line(ChatObj::CHAT_WORLD_TYPE, "Hello");
    // Sends every proper prefix, from no bytes to one byte short. The complete line is left out
    // because it would rightly be filed.
    for (std::size_t length = 0; length < whole.size(); ++length) receive(whole.substr(0, length));
    constexpr std::size_t kNameCount = 8;  // behind the result, the type and the sender
    std::string negative = whole;
    // Four bytes of 0xff make a signed count of -1, which must drop the line rather than be taken
    // as a length.
    negative.replace(kNameCount, 4, 4, '\xff');
    receive(negative);
    EXPECT_TRUE(announced.empty() && store.worldList.empty());
}

using EmailTest = PlayerTest;

TEST_F(EmailTest, EachMailHasItsOwnTextsAndAttachments) {
    // The pack has to be in place before the reply is handled, because the assertions expect Title
    // and Content already as finished text.
    facade.send(INIT_LANGUAGE, {.language = sampleTables()["language"]});
    const Value goods = Value::list({Value::map({{"id", 10006}, {"num", 3}}), Value::map({{"id", 777}})});
    // Type 1 marks a mail whose texts are ids, given either as text or as a number. In Content the
    // first entry is the text id and the rest fill its placeholders.
    const Value fromSystem = Value::map({{"Type", 1},
                                         {"Title", "31602"},
                                         {"Name", 31601},
                                         {"Content", Value::list({31603, "Ada"})},
                                         {"Annex", Value::map({{"Item", goods}})}});
    hub<ReplyTable>().handle(Protocol_AMF::getEmailList,
                             Value::map({{"9", fromSystem}, {"4", Value::map({{"Title", "31602"}})}}));

    const Rows<EmailObj>& mails = facade.proxy<Email>().emailVO()->emailList;
    EXPECT_EQ(mails.at(0)->Title, tr(31602));
    EXPECT_EQ(mails[0]->Content, tr(31603, "Ada"));
    // Goods row 777 has no entry in the item table, yet it keeps its place in the list, so users
    // of itemList must check hasDefinition().
    EXPECT_TRUE(mails[0]->itemList.at(0).num == 3 && !mails[0]->itemList.at(1).hasDefinition());
    // The same "31602" without Type 1 is an ordinary title and stays as sent.
    EXPECT_EQ(mails.at(1)->Title, "31602");
    EXPECT_TRUE(mails[1]->itemList.empty());
}

TEST_F(EmailTest, ReadingCountsDownToZeroAndOnlyForAKnownMail) {
    auto& mailbox = facade.proxy<Email>();
    mailbox.initEmailList(Value::map({{"9", Value::map()}}));
    mailbox.setNewCount(1);
    // Starting from one unread mail, the unknown id 8 leaves the count at 1, the first view of 9
    // lowers it to 0, and the second view must not take it to -1.
    for (const auto& [id, unread] : {std::pair{8, 1}, {9, 0}, {9, 0}}) {
        hub<ReplyTable>().handle(Protocol_AMF::viewEmail, Value::map({{"id", id}}));
        EXPECT_EQ(mailbox.emailVO()->emailNewCount.get(), unread) << id;
    }
    EXPECT_EQ(mailbox.emailVO()->emailList.at(0)->Flag.get(), EmailObj::kRead);
}

}  // namespace
}  // namespace velmor::model
