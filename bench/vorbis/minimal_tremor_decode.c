/* The smallest Tremor decode: ov_open, ov_read into a 4 KB buffer, write the PCM to a file.
   Usage: minimal_tremor_decode INPUT.ogg OUTPUT.raw */
#include <stdio.h>

#include <tremor/ivorbisfile.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s INPUT.ogg OUTPUT.raw\n", argv[0]);
        return 2;
    }
    FILE* input = fopen(argv[1], "rb");
    if (input == NULL) return 1;
    OggVorbis_File decoder;
    if (ov_open(input, &decoder, NULL, 0) < 0) {
        fclose(input);
        return 1;
    }
    FILE* output = fopen(argv[2], "wb");
    if (output == NULL) {
        ov_clear(&decoder);
        return 1;
    }
    static char buffer[4096];
    int link = 0;
    long produced;
    while ((produced = ov_read(&decoder, buffer, sizeof buffer, &link)) != 0) {
        if (produced == OV_HOLE) continue;
        if (produced < 0) break;
        fwrite(buffer, 1, (size_t)produced, output);
    }
    fclose(output);
    ov_clear(&decoder); /* closes input */
    return produced < 0 ? 1 : 0;
}
