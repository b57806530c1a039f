import Quorvel.Media

// The image editor of the new-product entry from a picture, in its own file:
// the entry reads it only once a picture is to be edited, so that the pages
// holding an entry do not load the editor's module before their first frame.
ImageEditorPopup {
    objectName: "newProductPictureEditor"
}
