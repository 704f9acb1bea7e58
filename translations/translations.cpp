// The translations library holds only the compiled catalogue as a resource.
namespace zr515 {
int TranslationsLibraryAnchor = 0;
}
