/*
 * Checks that the chosen phone address is saved as one line, the address followed by ; and CR LF,
 * and that it reads back. A missing file gives an empty address, and parsing keeps only the
 * trimmed first field of the first line.
 */
#include "data/PhoneAddressFile.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

TEST(PhoneAddressFile, TheChosenAddressIsKeptAsOneLineAndReadBack)
{
    TestFolder folder;
    EXPECT_TRUE(loadPhoneAddress(folder.file(kPhoneAddressFileName)).isEmpty()) << "no file, no choice";
    ASSERT_TRUE(savePhoneAddress(folder.file(kPhoneAddressFileName), "192.168.0.23").ok);
    EXPECT_EQ(folder.read(kPhoneAddressFileName), QByteArray("192.168.0.23;\r\n"));
    EXPECT_EQ(loadPhoneAddress(folder.file(kPhoneAddressFileName)), "192.168.0.23");
}

TEST(PhoneAddressFile, ReadsTheFirstLinesFirstFieldOnly)
{
    struct Case {
        const char *text;
        const char *address;
    };
    // A blank first line gives no address even when a later line holds one. No line end is needed.
    const Case cases[] = {
        {"10.0.0.5;\r\n", "10.0.0.5"},
        {" 10.0.0.5 ;extra;\r\n172.16.0.1;\r\n", "10.0.0.5"},
        {"10.0.0.5", "10.0.0.5"},
        {"\r\n10.0.0.5;\r\n", ""},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parsePhoneAddress(QString::fromUtf8(c.text)), QString::fromUtf8(c.address)) << c.text;
}
