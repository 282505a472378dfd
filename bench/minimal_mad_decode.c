/* The smallest useful libmad decoder: the whole file in memory, frame decode, synthesis and the
 * engine's 16-bit rounding, written to one output file. The yardstick for the engine's decode. */
#include <mad.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

/* Decodes an MP3 from a single memory buffer to raw interleaved 16-bit samples and prints the
   number of sample frames. Each decoded frame goes through synthesis, then ToPcm16 sample by
   sample, then to the output file. */
static inline int16_t ToPcm16(mad_fixed_t sample) {
    /* Adds half a 16-bit step, so the shift below rounds. Clipping must come after it, as rounding
       can pass full scale; the limits then shift to 32767 and -32768. */
    sample += 1L << (MAD_F_FRACBITS - 16);
    if (sample >= MAD_F_ONE) sample = MAD_F_ONE - 1;
    else if (sample < -MAD_F_ONE) sample = -MAD_F_ONE;
    return (int16_t)(sample >> (MAD_F_FRACBITS + 1 - 16));
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: minimal_mad_decode IN.mp3 OUT.raw\n");
        return 2;
    }
    FILE* in = fopen(argv[1], "rb");
    FILE* out = fopen(argv[2], "wb");
    if (!in || !out) return 1;
    fseek(in, 0, SEEK_END);
    long size = ftell(in);
    fseek(in, 0, SEEK_SET);
    unsigned char* data = malloc((size_t)size + MAD_BUFFER_GUARD);
    if (!data || fread(data, 1, (size_t)size, in) != (size_t)size) return 1;
    /* libmad reads a little past a frame's end, so without these zero bytes the last frame would
       not decode. */
    for (int i = 0; i < MAD_BUFFER_GUARD; ++i) data[size + i] = 0;

    struct mad_stream stream;
    struct mad_frame frame;
    struct mad_synth synth;
    mad_stream_init(&stream);
    mad_frame_init(&frame);
    mad_synth_init(&synth);
    mad_stream_buffer(&stream, data, (unsigned long)size + MAD_BUFFER_GUARD);

    static int16_t pcm[1152 * 2];
    unsigned long frames = 0;
    for (;;) {
        if (mad_frame_decode(&frame, &stream) != 0) {
            /* A damaged frame is skipped; running out of data is not recoverable and ends the
               loop. */
            if (MAD_RECOVERABLE(stream.error)) continue;
            break;
        }
        mad_synth_frame(&synth, &frame);
        unsigned channels = synth.pcm.channels, length = synth.pcm.length;
        for (unsigned i = 0; i < length; ++i)
            for (unsigned c = 0; c < channels; ++c) pcm[i * channels + c] = ToPcm16(synth.pcm.samples[c][i]);
        fwrite(pcm, sizeof(int16_t) * channels, length, out);
        frames += length;
    }
    mad_synth_finish(&synth);
    mad_frame_finish(&frame);
    mad_stream_finish(&stream);
    fclose(out);
    printf("%lu\n", frames);
    return 0;
}
