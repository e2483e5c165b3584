// The interface of the QR library, QRGenerator.
#pragma once

extern "C" {

// Reports how many bytes the image of the text needs.
int getSize(const char* text, int* size);

// Writes the image into a zero-filled buffer of that size, and reports its length.
int QRGeneratorBit(const char* text, char* buffer, int* length);
}
