/*
 * Turns encoded image bytes into 32-bit pixels through the Windows Imaging Component. DecodeJpeg
 * holds COM and creates the factory; DecodeWithFactory then chains stream, decoder, first frame
 * and format converter, and copies the pixels out last. A step that fails ends the chain with an
 * empty picture. The decoder is chosen from the content, so other formats known to the platform
 * are decoded too.
 */
#include "preview/jpeg_picture.h"

#include <windows.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace halvora::preview {
namespace {

using Microsoft::WRL::ComPtr;

// COM for the imaging component, held only while one picture is decoded.
class ComScope {
public:
    ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope() {
        // Success includes S_FALSE, for a thread that already had COM, and must be balanced too; a
        // failed call must not be.
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    HRESULT result_;
};

runtime::Picture DecodeWithFactory(IWICImagingFactory& factory, std::span<const std::byte> bytes) {
    ComPtr<IWICStream> stream;
    if (FAILED(factory.CreateStream(&stream))) return {};
    // The stream only reads the buffer; the imaging API takes no const pointer.
    auto* buffer = reinterpret_cast<BYTE*>(const_cast<std::byte*>(bytes.data()));
    if (FAILED(stream->InitializeFromMemory(buffer, static_cast<DWORD>(bytes.size())))) return {};

    ComPtr<IWICBitmapDecoder> decoder;
    if (FAILED(factory.CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder)))
        return {};
    ComPtr<IWICBitmapFrameDecode> frame;
    if (FAILED(decoder->GetFrame(0, &frame))) return {};

    ComPtr<IWICFormatConverter> converter;
    if (FAILED(factory.CreateFormatConverter(&converter))) return {};
    // Whatever the frame's own format, one pixel becomes four bytes, which fits one 32-bit element
    // of `pixels`.
    if (FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)))
        return {};

    UINT width = 0;
    UINT height = 0;
    if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0) return {};
    constexpr UINT kLargestSide = 1U << 14;
    // Keeps the UINT sizes below from overflowing: at most 16384 * 4 * 16384 = 2^30 bytes.
    if (width > kLargestSide || height > kLargestSide) return {};

    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    const UINT stride = width * 4;
    const UINT size = stride * height;
    if (FAILED(converter->CopyPixels(nullptr, stride, size, reinterpret_cast<BYTE*>(pixels.data())))) return {};
    return runtime::Picture::FromPixels(static_cast<int>(width), static_cast<int>(height), pixels);
}

}  // namespace

runtime::Picture DecodeJpeg(std::span<const std::byte> bytes) {
    // InitializeFromMemory takes the size as a DWORD, and the cast would cut a larger one.
    if (bytes.empty() || bytes.size() > std::numeric_limits<DWORD>::max()) return {};
    // Declared before the factory, so it is destroyed after it: COM must outlast the interfaces.
    const ComScope com;
    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))))
        return {};
    return DecodeWithFactory(*factory.Get(), bytes);
}

}  // namespace halvora::preview
