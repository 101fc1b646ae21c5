/*
 * Encodes float samples as an Ogg Vorbis file through libvorbisenc. writeOgg sets up the encoder,
 * puts the three header packets on their own pages, then feeds the samples in chunks of 4096 and
 * turns each analysed block into packets and pages as soon as they are ready. Every page reaches
 * the file through writePage. Output goes to a partial file from partName, which is removed on any
 * failure and otherwise handed to commitPart for the final path.
 */
#include "audio_ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

#include "audio_files.h"

namespace makedata {

namespace {

// True only when both header and body were written in full; the && skips the body once the header
// falls short.
bool writePage(std::FILE* f, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), f) ==
               static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), f) == static_cast<size_t>(page.body_len);
}

}  // namespace

bool writeOgg(const std::string& path, const std::vector<float>& left, const std::vector<float>& right,
              int rate, float quality) {
    // An empty right channel means mono; a non-empty one must match left sample for sample, or the
    // call refuses before any encoder state or file exists.
    const bool stereo = !right.empty();
    const int channels = stereo ? 2 : 1;
    if (stereo && right.size() != left.size()) return false;

    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    // Writing under the partial name means a failed run leaves nothing at path itself.
    const std::string part = partName(path);
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) {
        vorbis_info_clear(&vi);
        return false;
    }

    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "makedata");
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // A fixed serial number keeps the output byte-for-byte reproducible.
    ogg_stream_init(&os, 0x524F4D50);

    // ok remembers any failed page write; encoding carries on so teardown still runs, but the
    // short-circuit stops further pages from being written.
    bool ok = true;
    ogg_packet header, headerComm, headerCode;
    vorbis_analysis_headerout(&vd, &vc, &header, &headerComm, &headerCode);
    // The three headers go in before any audio, and the flush that follows puts them on pages of
    // their own ahead of the first audio page.
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &headerComm);
    ogg_stream_packetin(&os, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) ok = ok && writePage(f, page);

    const size_t total = left.size();
    const size_t chunk = 4096;
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        // n reaches 0 once every sample is in; pos only grows by n, so total - pos never wraps.
        // 10000 samples go in as 4096, 4096 and 1808, then 0.
        const size_t n = std::min(chunk, total - pos);
        if (n == 0) {
            // Submitting zero frames tells the analyser the input has ended, so it can finish the
            // last blocks and mark end of stream.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                buf[0][i] = std::clamp(left[pos + i], -1.0f, 1.0f);
                if (stereo) buf[1][i] = std::clamp(right[pos + i], -1.0f, 1.0f);
            }
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        // Passing no packet to vorbis_analysis leaves packet output to the bitrate calls, which
        // may yield several packets per block.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op) != 0) {
                ogg_stream_packetin(&os, &op);
                // Page output stops at the first page carrying the end-of-stream flag.
                while (!eos && ogg_stream_pageout(&os, &page) != 0) {
                    ok = ok && writePage(f, page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
        if (n == 0) {
            // Everything submitted: drain whatever pages remain.
            while (ogg_stream_flush(&os, &page) != 0) ok = ok && writePage(f, page);
            // The loop ends here even if no page carried the end-of-stream flag.
            eos = true;
        }
    }

    // Teardown runs in reverse order of setup on every path past the fopen, before ok is looked
    // at.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // A failed close counts as a failed write.
    if (std::fclose(f) != 0) ok = false;
    // On failure the partial file is deleted and the file at path is left as it was.
    if (!ok) {
        std::remove(part.c_str());
        return false;
    }
    return commitPart(part, path);
}

}  // namespace makedata
