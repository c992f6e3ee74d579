/*
 * Encodes a sine tone to an Ogg Vorbis byte string in memory. Samples become blocks, blocks become
 * packets, and the Ogg stream gathers packets into pages that are appended to the result. The
 * header packets go first, then the audio slice by slice, then an end mark that drains the
 * encoder.
 */
#include "support/OggTone.h"

#include <vorbis/vorbisenc.h>

#include <cmath>

std::string OggTone::make(int rate, int channels, int frames)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.3f) != 0)
        return std::string();
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);

    std::string out;
    auto writePage = [&out](const ogg_page& page) {
        out.append(reinterpret_cast<const char*>(page.header), page.header_len);
        out.append(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing forces the headers out at once, so the audio starts on a fresh page as the Vorbis
    // format requires.
    while (ogg_stream_flush(&stream, &page))
        writePage(page);

    int done = 0;
    bool ended = false;
    while (!ended) {
        // For 2500 frames the slices are 1024, 1024 and 452; the next count is 0 and ends the
        // input.
        const int count = frames - done < 1024 ? frames - done : 1024;
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            for (int i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = 0.5f * std::sin(static_cast<float>(done + i) * 440.0f * 6.2831853f / rate);
            vorbis_analysis_wrote(&dsp, count);
            done += count;
        } else {
            // Zero samples mean end of input: the encoder flags its last packet, and the page that
            // carries the flag ends the outer loop.
            vorbis_analysis_wrote(&dsp, 0);
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) {
                    writePage(page);
                    if (ogg_page_eos(&page))
                        ended = true;
                }
            }
        }
    }
    // Cleared in reverse order of set-up, since the block refers to the dsp state and that to the
    // info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
