// Sound: WAV clips from the SPI flash and the program image, spoken numbers, the player
// step's buffers, and voice recording and playback.
#include "fw_board.h"

#include <QTest>
#include <cstring>

extern "C" {
#include "firmware/include/korvanite.h"
#include "firmware/volturn/spi_flash.h"
#include "firmware/volturn/voice.h"
#include "firmware/volturn/wav_decode.h"
}

namespace {
// Builds a mono PCM clip with the usual 44-byte header; one byte per frame means 8-bit samples and
// two mean 16-bit. The data bytes count up from 0, so the first 16-bit sample is bytes 00 01,
// which is 0x0100.
QByteArray wav(int bytesPerFrame, int dataBytes, int rate = 8000)
{
    QByteArray h("RIFF");
    auto le32 = [](QByteArray &b, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.append(char(v >> (8 * i)));
    };
    auto le16 = [](QByteArray &b, uint16_t v) {
        b.append(char(v));
        b.append(char(v >> 8));
    };
    // The RIFF size leaves out its own eight bytes: 44 - 8 = 36 plus the data.
    le32(h, uint32_t(36 + dataBytes));
    h += "WAVEfmt ";
    le32(h, 16);
    le16(h, 1);
    le16(h, 1);
    le32(h, uint32_t(rate));
    le32(h, uint32_t(rate * bytesPerFrame));
    le16(h, uint16_t(bytesPerFrame));
    le16(h, uint16_t(8 * bytesPerFrame));
    h += "data";
    le32(h, uint32_t(dataBytes));
    QByteArray data(dataBytes, '\0');
    for (int i = 0; i < dataBytes; ++i)
        data[i] = char(i);
    return h + data;
}

// A speech area with clips 1 to count, each a short 16-bit clip.
void writeSpeechArea(int count, int brokenClip = 0)
{
    uint8_t *flash = hal_host_spi_flash() + SPEECH_AREA;
    // The area holds the count, one 4-byte offset per clip, then the clips; offsets count from the
    // start of the area. With three clips the first lies at 4 + 12 = 16 and the second at 16 + 108
    // = 124, as each clip is 44 + 64 bytes.
    uint32_t offset = 4 + 4 * uint32_t(count);
    memcpy(flash, &count, 4);
    for (int n = 1; n <= count; ++n) {
        QByteArray clip = wav(2, 64);
        // Spoils the first letter of "RIFF" only. The offset entry stays valid, so the fault is
        // found when the header is read.
        if (n == brokenClip)
            clip[0] = 'X';
        memcpy(flash + 4 * n, &offset, 4);
        memcpy(flash + offset, clip.constData(), size_t(clip.size()));
        offset += uint32_t(clip.size());
    }
}

// Clip numbers whose offsets were looked up, in order.
QList<int> spokenClips()
{
    QList<int> clips;
    for (const QByteArray &t : fw::spiTransactions()) {
        // 0x03 is the read command. A table lookup is eight bytes long: opcode, three address
        // bytes and the four offset bytes.
        if (t.size() < 8 || uint8_t(t[0]) != 0x03)
            continue;
        const uint32_t address = (uint32_t(uint8_t(t[1])) << 16) | (uint32_t(uint8_t(t[2])) << 8) | uint8_t(t[3]);
        // The strict lower bound leaves out the count at the start of the area. With 50 clips the
        // clip data begins at 204, inside the range, so the size test is needed to tell lookups
        // from reads of clip data. An address of SPEECH_AREA + 188 is clip 47.
        if (address > SPEECH_AREA && address < SPEECH_AREA + 4 * 100 && t.size() == 8)
            clips << int((address - SPEECH_AREA) / 4);
    }
    return clips;
}

// Samples per DMA run in the order the runs started, which shows how a sound was cut into buffers.
QList<int> dmaCounts()
{
    QList<int> counts;
    for (size_t i = 0; i < hal_host_dma_count(); ++i)
        counts << hal_host_dma_get(i)->count;
    return counts;
}
} // namespace

class TestFwSound : public QObject
{
    Q_OBJECT
private slots:
    // The logs are cleared after start-up, so that they hold only the transfers of the case
    // itself.
    void init()
    {
        fw::startBoard();
        hal_host_spi_clear();
        hal_host_dma_clear();
    }

    void spokenNumbers_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<int>>("clips");
        // Clip 47 is spoken first, then one clip per digit, 35 + digit: 1, 0, 5 give 36, 35, 40.
        // Leading zeros are not spoken, but 0 itself is.
        QTest::newRow("105") << 105 << QList<int>{47, 36, 35, 40};
        QTest::newRow("7") << 7 << QList<int>{47, 42};
        QTest::newRow("0") << 0 << QList<int>{47, 35};
        QTest::newRow("20000") << 20000 << QList<int>{47, 37, 35, 35, 35, 35};
        QTest::newRow("65535") << 65535 << QList<int>{47, 41, 40, 40, 38, 40};
    }
    void spokenNumbers()
    {
        QFETCH(int, value);
        QFETCH(QList<int>, clips);
        writeSpeechArea(50);
        hal_host_spi_clear();
        PlaySensorNum(uint16_t(value));
        QCOMPARE(spokenClips(), clips);
    }

    // The read-number step's call: the whole part's digits, no prefix; no clip speaks a sign
    // or a fraction.
    void readNumberSpeaksTheDigits_data()
    {
        QTest::addColumn<float>("number");
        QTest::addColumn<QList<int>>("clips");
        QTest::newRow("105") << 105.0f << QList<int>{36, 35, 40};
        QTest::newRow("0") << 0.0f << QList<int>{35};
        // 70000 must not wrap to 4464, as it would in 16 bits. A value too large to convert, such
        // as 1e12 below, is spoken as a single zero.
        QTest::newRow("past 16 bits") << 70000.0f << QList<int>{42, 35, 35, 35, 35};
        QTest::newRow("negative with a fraction") << -12.7f << QList<int>{36, 37};
        QTest::newRow("too large") << 1e12f << QList<int>{35};
    }
    void readNumberSpeaksTheDigits()
    {
        QFETCH(float, number);
        QFETCH(QList<int>, clips);
        writeSpeechArea(50);
        hal_host_spi_clear();
        read_number(number);
        QCOMPARE(spokenClips(), clips);
    }

    void speechClipPlaysItsSamples()
    {
        writeSpeechArea(3);
        hal_host_spi_clear();
        play_sound(2);
        QCOMPARE(spokenClips(), QList<int>{2});
        // The samples are signed and the DAC code is unsigned with 12 bits: the low four bits are
        // dropped and the top bit is flipped, so silence sits at 0x800 and 0x0100 becomes 0x810.
        QCOMPARE(dmaCounts(), QList<int>{32}); // 64 bytes of 16-bit samples
        // sample 0x0100 (bytes 00 01) becomes the DAC code (0x010 ^ 0x800)
        QCOMPARE(int(hal_host_dma_get(0)->samples[0]), 0x0100 >> 4 ^ 0x800);
        QCOMPARE(hal_pin_output(BSP_SPEAKER), 0); // off again at the end
    }

    void speechNumbersOutsideOrBrokenPlayNothing_data()
    {
        QTest::addColumn<int>("clip");
        QTest::newRow("above the count") << 4;
        QTest::newRow("broken header") << 2;
        // Entry 0 of the table is the clip count and not an offset, so clip 0 has to be refused
        // before any lookup is used.
        QTest::newRow("zero") << 0;
    }
    void speechNumbersOutsideOrBrokenPlayNothing()
    {
        QFETCH(int, clip);
        writeSpeechArea(3, 2);
        QCOMPARE(InitSpeech(clip), 1);
        QCOMPARE(hal_host_dma_count(), size_t(0));
    }

    void builtInSound()
    {
        QCOMPARE(InitSound(1, 0), 0);
        QCOMPARE(int(PerSecByte), 1);
        QCOMPARE(music(2), 1); // only one built-in sound
        // 991 bytes of 8-bit samples: one sample per byte, in 512-byte buffers
        QCOMPARE(dmaCounts(), (QList<int>{512, 479}));
        QVERIFY(hal_host_dma_get(0)->eight_bit);
        // The samples start behind 8 leading bytes and the 44-byte WAV header. Samples of eight
        // bits go out as they are stored, without the conversion used for 16 bits.
        QCOMPARE(int(hal_host_dma_get(0)->samples[0]), int(DiVoice[8 + 44]));
        // The timer counts from 0 up to the reload value, so one sample period of 36000000 / 8000
        // = 4500 clocks needs 4499.
        QCOMPARE(hal_host_timer_reload(HAL_TIM7), uint16_t(36000000 / 8000 - 1));
    }

    void playerBuffers_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("runs");
        // A buffer holds 512 bytes, or 256 samples. 768 bytes make a full run and one of 128; of
        // 600 bytes the last 88 start no run, while a sound shorter than one buffer, such as 300
        // bytes, plays as a single run of 150.
        QTest::newRow("768 bytes") << 768 << QList<int>{256, 128};
        QTest::newRow("600 bytes") << 600 << QList<int>{256};
        QTest::newRow("300 bytes") << 300 << QList<int>{150};
        QTest::newRow("2048 bytes") << 2048 << QList<int>{256, 256, 256, 256};
    }
    void playerBuffers()
    {
        QFETCH(int, length);
        QFETCH(QList<int>, runs);
        static uint16_t sound[1024];
        // Steps of 64 survive the shift by four bits, so neighbouring samples give different DAC
        // codes and a buffer starting at the wrong place shows. Sample 256 is 0x4000, which
        // becomes 0x400 and then 0xC00.
        for (int i = 0; i < 1024; ++i)
            sound[i] = uint16_t(i * 64);
        wav_sound_set_frame_bytes(2);
        int calls = 0;
        // Each call is one step of the player and returns 0 until the sound has ended.
        while (!wav_sound_play(0, reinterpret_cast<uintptr_t>(sound), uint32_t(length), 0))
            ++calls;
        QCOMPARE(dmaCounts(), runs);
        QVERIFY(calls >= runs.size());
        // every buffer is converted whole: the second buffer starts with sample 256
        if (runs.size() > 1)
            QCOMPARE(int(hal_host_dma_get(1)->samples[0]), (uint16_t(256 * 64) >> 4) ^ 0x800);
    }

    void stopEndsAtOnce()
    {
        static uint16_t sound[512];
        wav_sound_set_frame_bytes(2);
        // 1024 bytes are more than one buffer, so the sound is still playing when the stop request
        // follows.
        QCOMPARE(wav_sound_play(0, reinterpret_cast<uintptr_t>(sound), 1024, 0), 0);
        QCOMPARE(hal_pin_output(BSP_SPEAKER), 1);
        QCOMPARE(wav_sound_play(1, 0, 0, 0), 1);
        QCOMPARE(hal_pin_output(BSP_SPEAKER), 0);
    }

    void speechBlocksFromTheFlash()
    {
        // Sets the player's globals directly, as a loaded clip would leave them, so the block
        // reader is tested alone.
        PerSecByte = 2;
        Length = 600;
        SPI_SetFlashAddress(0x1000);
        uint8_t block[512];
        get_Speech_data(block);
        // PlayLength counts samples, not bytes: the first block takes 512 of the 600 bytes and
        // gives 256, the second takes the remaining 88 and gives 44. The flash address moves on by
        // the bytes really read.
        QCOMPARE(int(PlayLength), 256);
        get_Speech_data(block);
        QCOMPARE(int(PlayLength), 44);
        QCOMPARE(Length, 0u);
        QCOMPARE(g_SpiAddr, 0x1000u + 600u);
    }

    void recordingAndPlayback()
    {
        // The stored sample is 1000 x 33 / 25 = 1320, and a constant input makes every sample the
        // same.
        hal_host_set_adc2(1000);
        const uint32_t start = hal_host_now_ms();
        recorder(2);
        const uint32_t took = hal_host_now_ms() - start;
        // 128 blocks of 256 samples are 32768 samples, which take 4096 ms at 8 per millisecond.
        // The margin covers the work around the recording.
        QVERIFY2(took >= 4096 && took < 4200, qPrintable(QString::number(took)));
        QCOMPARE(int(hal_host_adc2_channel()), 13); // sensor port 2
        QVERIFY(!hal_host_timer_running(HAL_TIM7));
        // 128 blocks of 512 bytes, each sample the reading x 33 / 25
        uint16_t sample = 0;
        // This is the last sample of the last block. The byte after it must still be erased, which
        // shows that nothing was written past the end.
        memcpy(&sample, hal_host_spi_flash() + VOICE_AREA + 512 * 127 + 510, 2);
        QCOMPARE(int(sample), 1320);
        QCOMPARE(int(hal_host_spi_flash()[VOICE_AREA + 512 * 128]), 0xFF);
        QCOMPARE(int(get_voice_recoder_process_value()), 100);

        hal_host_dma_clear();
        play_record();
        QCOMPARE(int(hal_host_dma_count()), 128);
        // Recorded samples are played as they were stored, so the 1320 comes back without the sign
        // flip that WAV samples get.
        QCOMPARE(int(hal_host_dma_get(5)->samples[0]), 1320);
        QCOMPARE(int(get_voice_echo_process_value()), 100);
    }

    void recorderRefusesPorts_data()
    {
        QTest::addColumn<int>("port");
        QTest::newRow("0") << 0;
        QTest::newRow("13") << 13;
    }
    void recorderRefusesPorts()
    {
        QFETCH(int, port);
        const uint32_t start = hal_host_now_ms();
        record_voice(port, 1);
        // No simulated time and no SPI transfer means that the port was refused before any of the
        // flash was erased.
        QCOMPARE(hal_host_now_ms(), start);
        QCOMPARE(hal_host_spi_count(), size_t(0));
    }
};

QTEST_GUILESS_MAIN(TestFwSound)
#include "tst_fw_sound.moc"
