#pragma once
// Picture files that declare far more than they hold, made on the spot: a few hundred bytes
// that claim 65500 x 65500 pixels, or a progressive JPEG of thousands of empty scans. Each
// answers what a reader does with a hostile file; none is kept on disk.
#include "platform/Jpeg.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <csetjmp>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace bombe {

// A picture as Qt writes it in a format ("PNG", "BMP", "XBM"...).
inline QByteArray Salvata(const QImage& immagine, const char* formato) {
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, formato);
    return dati;
}

inline QByteArray Png(int w = 8, int h = 8) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(qRgba(40, 120, 200, 255));
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return dati;
}

inline quint32 Crc32(const char* dati, int n) {
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 0; i < n; ++i) {
        crc ^= static_cast<quint8>(dati[i]);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A picture whose blocks are not all alike, as a photo's are not.
inline QImage Sfumata(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* riga = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) riga[x] = qRgb(x * 255 / w, y * 255 / h, (x ^ y) & 0xFF);
    }
    return img;
}

inline QByteArray JpegSfumato(int w, int h, int qualita = 90) {
    QByteArray jpeg;
    CodificaJpeg(Sfumata(w, h), jpeg, qualita);
    return jpeg;
}

// A small PNG whose header, checksum and all, declares another size.
inline QByteArray PngDichiarato(quint32 w, quint32 h) {
    QByteArray dati = Png();
    qToBigEndian<quint32>(w, dati.data() + 16);
    qToBigEndian<quint32>(h, dati.data() + 20);
    qToBigEndian<quint32>(Crc32(dati.constData() + 12, 17), dati.data() + 29);
    return dati;
}

// A BMP header (and one row) that declares w x h pixels of 24 bits.
inline QByteArray BmpDichiarato(qint32 w, qint32 h) {
    QByteArray dati(54 + 64, '\0');
    dati[0] = 'B';
    dati[1] = 'M';
    qToLittleEndian<quint32>(quint32(dati.size()), dati.data() + 2);
    qToLittleEndian<quint32>(54, dati.data() + 10);
    qToLittleEndian<quint32>(40, dati.data() + 14);
    qToLittleEndian<qint32>(w, dati.data() + 18);
    qToLittleEndian<qint32>(h, dati.data() + 22);
    qToLittleEndian<quint16>(1, dati.data() + 26);
    qToLittleEndian<quint16>(24, dati.data() + 28);
    return dati;
}

namespace dettaglio {
inline void Segmento(QByteArray& d, uchar marcatore, const QByteArray& corpo) {
    d.append(char(0xFF)).append(char(marcatore));
    d.append(char((corpo.size() + 2) >> 8)).append(char((corpo.size() + 2) & 0xFF));
    d.append(corpo);
}
inline QByteArray Byte(std::initializer_list<int> v) {
    QByteArray b;
    for (int x : v) b.append(char(x));
    return b;
}
}  // namespace dettaglio

// A JPEG with every marker a decoder needs and no coded data at all: w x h pixels of
// componenti (1 or 3) components, baseline with one scan, or progressive with a DC scan and
// then scansioni - 1 empty AC scans. Each scan is a pass over every block, so a few bytes
// a scan buy the decoder a whole picture's work.
inline QByteArray JpegVuoto(int w, int h, int componenti, bool progressivo, int scansioni) {
    using namespace dettaglio;
    QByteArray d = Byte({0xFF, 0xD8});
    QByteArray dqt = Byte({0x00});
    dqt.append(QByteArray(64, char(1)));
    Segmento(d, 0xDB, dqt);
    QByteArray sof = Byte({8, h >> 8, h & 0xFF, w >> 8, w & 0xFF, componenti});
    for (int c = 1; c <= componenti; ++c) sof.append(Byte({c, 0x11, 0}));
    Segmento(d, progressivo ? 0xC2 : 0xC0, sof);
    // One code of one bit for symbol 0: a DC difference of 0, an AC end of block.
    QByteArray dht = Byte({0x00, 1});
    dht.append(QByteArray(15, '\0')).append('\0');
    Segmento(d, 0xC4, dht);
    dht[0] = 0x10;
    Segmento(d, 0xC4, dht);
    QByteArray sos = Byte({componenti});
    for (int c = 1; c <= componenti; ++c) sos.append(Byte({c, 0x00}));
    sos.append(Byte({0, progressivo ? 0 : 63, 0}));
    Segmento(d, 0xDA, sos);
    for (int s = 1; progressivo && s < scansioni; ++s) Segmento(d, 0xDA, Byte({1, 1 + (s % componenti), 0x00, 1, 63, 0}));
    d.append(Byte({0xFF, 0xD9}));
    return d;
}

// An APP1 segment that declares a length of 0 right after the start: a walk of our own over
// the markers stopped there, while libjpeg reads on into every scan behind it.
inline QByteArray JpegApp1Nullo(int w, int h, int scansioni) {
    QByteArray d = JpegVuoto(w, h, 1, true, scansioni);
    d.insert(2, dettaglio::Byte({0xFF, 0xE1, 0x00, 0x00}));
    return d;
}

// A sound picture with comment segments worth byte bytes before its frame header.
inline QByteArray JpegCommentato(const QByteArray& jpeg, qint64 byte) {
    QByteArray commenti;
    commenti.reserve(byte + 65536);
    const QByteArray corpo(65533, 'c');
    while (commenti.size() < byte) dettaglio::Segmento(commenti, 0xFE, corpo);
    QByteArray d = jpeg;
    d.insert(2, commenti);
    return d;
}

// A JPEG of the picture with an EXIF orientation tag: a camera held sideways stores it so.
inline QByteArray JpegOrientato(const QImage& immagine, int orientamento) {
    QByteArray jpeg;
    CodificaJpeg(immagine, jpeg, 95);
    QByteArray exif("\xFF\xE1\x00\x22" "Exif\0\0" "II*\0\x08\0\0\0" "\x01\0" "\x12\x01\x03\0\x01\0\0\0", 28);
    exif.append(char(orientamento)).append(QByteArray(7, '\0'));
    jpeg.insert(2, exif);
    return jpeg;
}

// Left half red, right half blue: which way it was turned shows at a glance.
inline QImage MetaRossaMetaBlu(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, x < w / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return img;
}

// A start marker followed by nothing but zeros to dimensione bytes: a sparse file, no disk used.
inline bool ScriviTestataSparsa(const QString& percorso, qint64 dimensione) {
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write("\xFF\xD8", 2) == 2 && f.resize(dimensione);
}

inline bool Scrivi(const QString& percorso, const QByteArray& dati) {
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dati) == dati.size();
}

namespace dettaglio {
inline void Blocco(QByteArray& png, const char* tipo, const QByteArray& corpo) {
    char n[4];
    qToBigEndian<quint32>(quint32(corpo.size()), n);
    png.append(n, 4);
    QByteArray tc(tipo, 4);
    tc.append(corpo);
    png.append(tc);
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef*>(tc.constData()), uInt(tc.size()))), n);
    png.append(n, 4);
}
inline QByteArray Comprimi(z_stream& z, const QByteArray& dati, int modo) {
    QByteArray uscita(int(deflateBound(&z, uLong(dati.size()))) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dati.constData()));
    z.avail_in = uInt(dati.size());
    z.next_out = reinterpret_cast<Bytef*>(uscita.data());
    z.avail_out = uInt(uscita.size());
    deflate(&z, modo);
    uscita.resize(uscita.size() - int(z.avail_out));
    return uscita;
}
}  // namespace dettaglio

// A sound w x h PNG whose compressed data goes on past its last row: a megabyte of zeros after
// another, each compressed to about a kilobyte, up to byteCompressi bytes in all. A reader that
// inflates what follows the rows spends a thousand times the file's bytes on nothing.
inline QByteArray PngGonfiato(int w, int h, qint64 byteCompressi) {
    using namespace dettaglio;
    QByteArray righe;
    for (int y = 0; y < h; ++y) {
        righe.append('\0');
        for (int x = 0; x < w; ++x) righe.append(char(x * 4)).append(char(y * 4)).append(char(90)).append(char(255));
    }
    z_stream z{};
    deflateInit(&z, 9);
    QByteArray dati = Comprimi(z, righe, Z_FULL_FLUSH);
    const QByteArray zeri(1 << 20, '\0');
    // After a full flush nothing refers back: the same megabyte gives the same bytes, again and again.
    const QByteArray pezzo = Comprimi(z, zeri, Z_FULL_FLUSH);
    uLong adler = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(righe.constData()), uInt(righe.size()));
    const uLong adlerZeri = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(zeri.constData()), uInt(zeri.size()));
    adler = adler32_combine(adler, adlerZeri, zeri.size());
    for (qint64 n = dati.size() + pezzo.size(); n + pezzo.size() < byteCompressi; n += pezzo.size()) {
        dati.append(pezzo);
        adler = adler32_combine(adler, adlerZeri, zeri.size());
    }
    dati.append(pezzo);
    QByteArray coda = Comprimi(z, QByteArray(), Z_FINISH);
    deflateEnd(&z);
    qToBigEndian<quint32>(quint32(adler), coda.data() + coda.size() - 4);
    dati.append(coda);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(quint32(w), ihdr.data());
    qToBigEndian<quint32>(quint32(h), ihdr.data() + 4);
    ihdr[8] = 8;
    ihdr[9] = 6;
    Blocco(png, "IHDR", ihdr);
    Blocco(png, "IDAT", dati);
    Blocco(png, "IEND", QByteArray());
    return png;
}

namespace dettaglio {
// libpng's error exit jumps back here: the rows' buffers live in the caller's frame.
inline bool ScriviPngRighe(const QString& percorso, int w, int h, bool bit16, bool interlacciata,
                           const std::function<void(int y, uchar* rgba)>& riga, uchar* rgba, uchar* uscita) {
    std::FILE* f = std::fopen(QFile::encodeName(percorso).constData(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), bit16 ? 16 : 8, PNG_COLOR_TYPE_RGBA,
                 interlacciata ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const int passate = interlacciata ? png_set_interlace_handling(png) : 1;
    for (int p = 0; p < passate; ++p)
        for (int y = 0; y < h; ++y) {
            riga(y, rgba);
            for (size_t i = 0; i < size_t(w) * 4; ++i) {
                if (bit16) uscita[2 * i] = uscita[2 * i + 1] = rgba[i];
                else uscita[i] = rgba[i];
            }
            png_write_row(png, uscita);
        }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}
}  // namespace dettaglio

// A PNG written row by row, never whole in memory: 16 bits a channel when asked, interlaced when
// asked, each row's pixels from riga (RGBA, 8 bits a channel).
inline bool ScriviPngARighe(const QString& percorso, int w, int h, bool bit16, bool interlacciata,
                            const std::function<void(int y, uchar* rgba)>& riga) {
    std::vector<uchar> rgba(size_t(w) * 4), uscita(size_t(w) * (bit16 ? 8 : 4));
    return dettaglio::ScriviPngRighe(percorso, w, h, bit16, interlacciata, riga, rgba.data(), uscita.data());
}

namespace dettaglio {
struct ErroreJpegC {
    jpeg_error_mgr base;
    std::jmp_buf salto;
};
}  // namespace dettaglio

// A baseline JPEG written row by row, never whole in memory: componenti channels in spazio (RGB
// or CMYK), each row from riga. The orientation tag, when not 1, goes in an EXIF block.
inline bool ScriviJpegDaRighe(const QString& percorso, int w, int h, int componenti, J_COLOR_SPACE spazio, int qualita,
                              const std::function<void(int y, uchar* riga)>& riga, int orientamento = 1) {
    std::FILE* f = std::fopen(QFile::encodeName(percorso).constData(), "wb");
    if (!f) return false;
    jpeg_compress_struct cinfo{};
    dettaglio::ErroreJpegC errore{};
    cinfo.err = jpeg_std_error(&errore.base);
    errore.base.error_exit = [](j_common_ptr i) {
        std::longjmp(reinterpret_cast<dettaglio::ErroreJpegC*>(i->err)->salto, 1);
    };
    std::vector<uchar> dati(size_t(w) * size_t(componenti));
    if (setjmp(errore.salto)) {
        jpeg_destroy_compress(&cinfo);
        std::fclose(f);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = componenti;
    cinfo.in_color_space = spazio;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, qualita, TRUE);
    cinfo.dct_method = JDCT_IFAST;
    jpeg_start_compress(&cinfo, TRUE);
    if (orientamento != 1) {
        const char exif[] = "Exif\0\0" "II*\0\x08\0\0\0" "\x01\0" "\x12\x01\x03\0\x01\0\0\0";
        QByteArray corpo(exif, sizeof exif - 1);
        corpo.append(char(orientamento)).append(QByteArray(7, '\0'));
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(corpo.constData()),
                          unsigned(corpo.size()));
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        riga(int(cinfo.next_scanline), dati.data());
        JSAMPROW r = dati.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(f) == 0;
}

// A phone's photo: a gradient, so its blocks are not all alike.
inline bool ScriviJpegARighe(const QString& percorso, int w, int h, int qualita = 85, int orientamento = 1) {
    return ScriviJpegDaRighe(percorso, w, h, 3, JCS_RGB, qualita, [w, h](int y, uchar* riga) {
        for (int x = 0; x < w; ++x) {
            riga[size_t(x) * 3] = uchar(x * 255 / w);
            riga[size_t(x) * 3 + 1] = uchar(y * 255 / h);
            riga[size_t(x) * 3 + 2] = uchar((x ^ y) & 0xFF);
        }
    }, orientamento);
}

// An icon whose one picture is the given PNG: Qt reads such a picture from memory.
inline QByteArray IconaDiPng(const QByteArray& png) {
    QByteArray ico(6 + 16, '\0');
    qToLittleEndian<quint16>(1, ico.data() + 2);
    qToLittleEndian<quint16>(1, ico.data() + 4);
    ico[6] = 64;
    ico[7] = 64;
    qToLittleEndian<quint16>(1, ico.data() + 10);
    qToLittleEndian<quint16>(32, ico.data() + 12);
    qToLittleEndian<quint32>(quint32(png.size()), ico.data() + 14);
    qToLittleEndian<quint32>(22, ico.data() + 18);
    return ico + png;
}

namespace dettaglio {
// LZW codes, least significant bit first, in sub-blocks of 255 bytes.
struct CodiciGif {
    QByteArray byte;
    quint32 accumulo = 0;
    int bit = 0;
    void Metti(int codice, int ampiezza) {
        accumulo |= quint32(codice) << bit;
        for (bit += ampiezza; bit >= 8; bit -= 8, accumulo >>= 8) byte.append(char(accumulo & 0xFF));
    }
    QByteArray Blocchi() {
        if (bit > 0) byte.append(char(accumulo & 0xFF));
        QByteArray b;
        for (qsizetype i = 0; i < byte.size(); i += 255) {
            const int n = int(std::min<qsizetype>(255, byte.size() - i));
            b.append(char(n)).append(byte.constData() + i, n);
        }
        return b.append('\0');
    }
};
inline QByteArray TestaGif(int w, int h, int bitTavola) {
    QByteArray g("GIF89a");
    const auto p16 = [&g](int v) { g.append(char(v & 0xFF)).append(char(v >> 8)); };
    p16(w);
    p16(h);
    g.append(char(0xF0 | (bitTavola - 1))).append('\0').append('\0');
    for (int i = 0; i < (1 << bitTavola); ++i) g.append(char(i)).append(char(255 - i)).append(char(i * 7));
    g.append(char(0x2C));
    p16(0);
    p16(0);
    p16(w);
    p16(h);
    return g.append('\0').append(char(bitTavola));
}
}  // namespace dettaglio

// A sound 8-bit GIF, compressed as encoders do, each pixel's colour index from indice.
inline QByteArray Gif(int w, int h, const std::function<uchar(int x, int y)>& indice) {
    using namespace dettaglio;
    QByteArray g = TestaGif(w, h, 8);
    CodiciGif c;
    const int pulizia = 256;
    int prossimo = 258, ampiezza = 9, prefisso = -1;
    std::vector<int> tavola(4096 * 256, -1);
    c.Metti(pulizia, ampiezza);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int k = indice(x, y);
            if (prefisso < 0) {
                prefisso = k;
                continue;
            }
            int& voce = tavola[size_t(prefisso) * 256 + size_t(k)];
            if (voce >= 0) {
                prefisso = voce;
                continue;
            }
            c.Metti(prefisso, ampiezza);
            if (prossimo < 4096) {
                voce = prossimo++;
                if (prossimo > (1 << ampiezza) && ampiezza < 12) ++ampiezza;
            } else {
                c.Metti(pulizia, ampiezza);
                std::fill(tavola.begin(), tavola.end(), -1);
                prossimo = 258;
                ampiezza = 9;
            }
            prefisso = k;
        }
    c.Metti(prefisso, ampiezza);
    c.Metti(pulizia + 1, ampiezza);
    return g.append(c.Blocchi()).append(';');
}

// A w x h GIF whose codes stand for ever longer runs, then for the longest one over and over,
// byteCodici bytes of them: a few MB that expand to gigapixels, far past the frame.
inline QByteArray GifOltreIlQuadro(int w, int h, qint64 byteCodici) {
    using namespace dettaglio;
    QByteArray g = TestaGif(w, h, 2);
    CodiciGif c;
    int prossimo = 6, ampiezza = 3;
    c.Metti(4, ampiezza);
    c.Metti(0, ampiezza);
    while (c.byte.size() < byteCodici) {
        // Each new code is the last run and one more pixel, until the table is full.
        const int codice = prossimo < 4096 ? prossimo : 4095;
        c.Metti(codice, ampiezza);
        if (prossimo < 4096 && ++prossimo == (1 << ampiezza) && ampiezza < 12) ++ampiezza;
    }
    c.Metti(5, ampiezza);
    return g.append(c.Blocchi()).append(';');
}

// A sound PNG with blocchi text chunks (tipo "zTXt" or "iTXt") after its header, each of
// zeros that inflate to byteTesto bytes: the text no drawing needs.
inline QByteArray PngConTesti(int w, int h, int blocchi, int byteTesto, const char* tipo) {
    const QByteArray png = Png(w, h);
    const QByteArray zeri(byteTesto, '\0');
    QByteArray compressi(int(compressBound(uLong(zeri.size()))), '\0');
    uLongf n = uLongf(compressi.size());
    compress2(reinterpret_cast<Bytef*>(compressi.data()), &n, reinterpret_cast<const Bytef*>(zeri.constData()),
              uLong(zeri.size()), 9);
    compressi.resize(int(n));
    const bool internazionale = qstrcmp(tipo, "iTXt") == 0;
    // Keyword, then (iTXt) compressed, method, language and translated keyword; (zTXt) method.
    QByteArray corpo = internazionale ? QByteArray("Comment\0\1\0\0\0", 12) : QByteArray("Comment\0\0", 9);
    corpo.append(compressi);
    QByteArray blocchiTesto;
    for (int i = 0; i < blocchi; ++i) dettaglio::Blocco(blocchiTesto, tipo, corpo);
    return png.left(33) + blocchiTesto + png.mid(33);
}

// A PBM (1), PGM (2) or PPM (3) written as text.
inline QByteArray PnmTesto(int w, int h, int tipo) {
    QByteArray d = "P" + QByteArray::number(tipo) + "\n" + QByteArray::number(w) + " " + QByteArray::number(h) + "\n";
    if (tipo > 1) d += "255\n";
    d.reserve(d.size() + qsizetype(w) * h * (tipo == 3 ? 12 : tipo == 2 ? 4 : 2) + h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int v = (x * 255 / w + y * 255 / h) / 2;
            if (tipo == 1) d += (x ^ y) & 1 ? "1 " : "0 ";
            else if (tipo == 2) d += QByteArray::number(v) + ' ';
            else d += QByteArray::number(v) + ' ' + QByteArray::number(255 - v) + ' ' + QByteArray::number((x ^ y) & 0xFF) + ' ';
        }
        d += '\n';
    }
    return d;
}

// The same, each value of three digits (PGM, PPM), as a photo's bright pixels give: the most
// text a pixel takes at 8 bits. A PBM is written as PnmTesto writes it.
inline QByteArray PnmTestoTreCifre(int w, int h, int tipo) {
    if (tipo == 1) return PnmTesto(w, h, 1);
    QByteArray d = "P" + QByteArray::number(tipo) + "\n" + QByteArray::number(w) + " " + QByteArray::number(h) + "\n255\n";
    d.reserve(d.size() + qsizetype(w) * h * (tipo == 3 ? 12 : 4) + h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int v = 100 + (x * 7 + y * 3) % 156;
            d += QByteArray::number(v) + ' ';
            if (tipo == 3) d += QByteArray::number(355 - v) + ' ' + QByteArray::number(100 + (x ^ y) % 156) + ' ';
        }
        d += '\n';
    }
    return d;
}

// An XPM of exactly colori colours ("#RRGGBB"), as few characters a pixel as they need, spread
// over the picture as noise. Without its rows (righe false): the header alone, that declares them.
inline QByteArray XpmColori(int w, int h, int colori, bool righe = true) {
    static const char alfabeto[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-";
    int cpp = 1;
    for (qint64 n = 64; n < colori; n *= 64) ++cpp;
    const auto chiave = [&](int i) {
        QByteArray k;
        for (int c = 0; c < cpp; ++c, i /= 64) k += alfabeto[i % 64];
        return k;
    };
    QByteArray d = "/* XPM */\nstatic char *x[] = {\n\"" + QByteArray::number(w) + ' ' + QByteArray::number(h) + ' ' +
                   QByteArray::number(colori) + ' ' + QByteArray::number(cpp) + "\",\n";
    if (!righe) return d;
    for (int i = 0; i < colori; ++i)
        d += '"' + chiave(i) + " c #" + QByteArray::number(0x1000000 + (quint32(i) * 2654435761u & 0xFFFFFF), 16).mid(1) +
             "\",\n";
    quint32 s = 12345;
    for (int y = 0; y < h; ++y) {
        d += '"';
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            d += chiave(int((s >> 8) % quint32(colori)));
        }
        d += y + 1 < h ? "\",\n" : "\"};\n";
    }
    return d;
}

// A photo-like 8-bit BMP compressed as RLE8: short runs, as a photo's colours give.
inline QByteArray BmpRle8(int w, int h) {
    QByteArray righe;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; x += 4) {
            righe.append(char(std::min(4, w - x))).append(char((x / 4 + y / 4) & 0xFF));
        }
        righe.append('\0').append('\0');
    }
    righe.append('\0').append('\1');
    QByteArray d(54 + 1024, '\0');
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(quint32(d.size() + righe.size()), d.data() + 2);
    qToLittleEndian<quint32>(quint32(d.size()), d.data() + 10);
    qToLittleEndian<quint32>(40, d.data() + 14);
    qToLittleEndian<qint32>(w, d.data() + 18);
    qToLittleEndian<qint32>(h, d.data() + 22);
    qToLittleEndian<quint16>(1, d.data() + 26);
    qToLittleEndian<quint16>(8, d.data() + 28);
    qToLittleEndian<quint32>(1, d.data() + 30);
    qToLittleEndian<quint32>(quint32(righe.size()), d.data() + 34);
    qToLittleEndian<quint32>(256, d.data() + 46);
    for (int i = 0; i < 256; ++i) {
        d[54 + i * 4] = char(i);
        d[54 + i * 4 + 1] = char(255 - i);
        d[54 + i * 4 + 2] = char(i * 3);
    }
    return d + righe;
}

// An uncompressed true-colour TGA: its first bytes read as an icon's directory to a reader
// that guesses ICO from them.
inline QByteArray Tga(int w, int h) {
    QByteArray d(18, '\0');
    d[2] = 2;
    qToLittleEndian<quint16>(quint16(w), d.data() + 12);
    qToLittleEndian<quint16>(quint16(h), d.data() + 14);
    d[16] = 24;
    d[17] = 0x20;
    for (int i = 0; i < w * h; ++i) d.append(char(200)).append(char(100)).append(char(50));
    return d;
}

}  // namespace bombe
