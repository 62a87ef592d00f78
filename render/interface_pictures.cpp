#include "render/interface_pictures.h"

AlphaPicture corner_ornament_picture;
OpaquePicture title_picture;
AlphaPicture sweep_picture;
AlphaPicture frame_style_pictures[frame_style_count][8];
AlphaPicture interface_sheet_pictures[interface_sheet_count];
bool interface_graphics_loaded = false;

AlphaPicture* interface_sheet(int entry)
{
    const int index = entry - first_interface_sheet_entry;
    if (index < 0 || index >= interface_sheet_count)
        return nullptr;
    return &interface_sheet_pictures[index];
}

void free_interface_pictures()
{
    corner_ornament_picture.free_surface();
    title_picture.free_surface();
    sweep_picture.free_surface();
    for (auto& style : frame_style_pictures) {
        for (AlphaPicture& tile : style)
            tile.free_surface();
    }
    for (AlphaPicture& sheet : interface_sheet_pictures)
        sheet.free_surface();
}

void unload_interface_graphics()
{
    interface_graphics_loaded = false;
    free_interface_pictures();
}
